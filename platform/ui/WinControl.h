// A control with a window of its own: it holds child controls, takes the keyboard focus and
// has a handle (its native window) with a life cycle that derived classes can shape.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/WindowHandle.h"

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // Children: the graphic ones first, then the windowed ones, each kind bottom to top.
  int ControlCount() const;
  TControl* Controls(int index) const;
  const std::vector<TControl*>& GraphicControls() const { return graphicControls_; }
  const std::vector<TWinControl*>& WinControls() const { return winControls_; }
  bool ContainsControl(const TControl* control) const;  // itself or a descendant
  // The topmost direct child at a client point (windowed ones only when AllowWinControls).
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false) const;
  // The deepest control at a client point, this one if no child is there; disabled controls
  // and their children are passed over unless AllowDisabled.
  TControl* FindControlAt(TPoint Pos, bool AllowDisabled);
  // Offers a message to every child in turn until one gives a result other than 0.
  void Broadcast(TMessage& Message);
  void NotifyControls(unsigned Msg);

  // The native window.
  bool HandleAllocated() const { return handle_ != nullptr; }
  TWindowHandle* Handle();  // creates it when there is none yet
  void HandleNeeded() { (void)Handle(); }
  // Destroys the native window and builds it again when it is shown.
  void RecreateWnd();
  // Visible, and so are all parents up to a form whose window exists.
  bool Showing() const;

  // Keyboard focus.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  int TabOrder() const;
  void SetTabOrder(int value);
  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // Every windowed descendant in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  void SelectFirst();

  // One step of the paint cycle: erases (unless opaque) and paints this control, then its
  // graphic children in z-order, then its windowed children, all clipped to formClip.
  void PaintRegion(const TRect& formClip);

  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  void Loaded() override;
  // Focus takes the keyboard focus where the control can have it.
  bool AccessAct(AccessAction action, const AnsiString& text) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  virtual void CreateParams(TCreateParams& Params);
  // Makes the native window from the parameters: the system class in Params.SysClassName
  // (see CreateSubClass) or a plain window.
  virtual void CreateWindowHandle(const TCreateParams& Params);
  // CreateParams, CreateWindowHandle, then the window gets the font.
  virtual void CreateWnd();
  // Keeps the window's text, then DestroyWindowHandle.
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  // Makes the control's window class a superclass of a registered system class ("EDIT").
  void CreateSubClass(TCreateParams& Params, const AnsiString& ClassName);
  void CreateHandle();
  void DestroyHandle();

  virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
  virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // Lays out the children that have an Align of their own within Rect.
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  void Realign();
  // A child was added, removed, moved, resized, shown or hidden.
  virtual void ControlChanged(TControl* AControl);
  // The window is a top-level one (a form): it needs no parent.
  virtual bool IsTopLevel() const { return false; }

 private:
  // PaintRegion for the visible part `area` of this control, whose top left lies at `origin`
  // (both form coordinates).
  void PaintArea(const TRect& area, TPoint origin);
  friend class TControl;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  void RemoveFocusFrom(TControl* AControl);

  std::vector<TControl*> graphicControls_;
  std::vector<TWinControl*> winControls_;
  std::vector<TWinControl*> tabList_;
  std::unique_ptr<TWindowHandle> handle_;
  bool tabStop_ = false;
  bool aligning_ = false;
};
