// A top-level window: its native window, its retained surface and paint cycle, the keyboard
// focus among its controls, showing, placing and closing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Backend.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/FormAccess.h"
#include "platform/ui/WinControl.h"

// The backend windows have no frame: every style shows as bsNone.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value) { borderStyle_ = value; }
  // Takes effect when the native window is made.
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value) { formStyle_ = value; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  // The client size follows the extent of the visible children.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

  // The control that has the keyboard focus within the form.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus: WM_KILLFOCUS to the old control, WM_SETFOCUS to the new one, CM_EXIT,
  // CM_ENTER, then CM_FOCUSCHANGED to every control of the form.
  void FocusControl(TWinControl* control);
  // Takes the focus from a control that is going away, hidden or disabled.
  void DefocusControl(TWinControl* control);

  // Asks OnCloseQuery, runs OnClose with the close action (caHide by default), then ends the
  // application for the main form, or hides, frees or minimises the form.
  void Close();
  bool CloseQuery();
  // Shows the form and runs the loop for it until its ModalResult is set (Close on a modal
  // form sets mrCancel) or it is hidden, then hides it and returns the result; mrNone when the
  // application ends first. Meanwhile the other forms take no input.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  // Frees the form once the loop is idle again.
  void Release();
  // Raises OnCreate; an exception from it goes to the application's error report.
  void DoCreate();

  TCanvas& Canvas() { return PreparedCanvas(); }

  NativeWindow* Window() const { return window_.get(); }
  // The surface holds the form's units at this scale: the native window's, 1 without one.
  TScale Scale() const { return scale_; }
  // The native window's scale became another: the surface follows and everything is repainted.
  void ScaleChanged();
  TSurface& Surface() { return surface_; }
  const TSurface& Surface() const { return surface_; }
  // Marks a rectangle (form coordinates) for the next paint cycle.
  void InvalidateRect(const TRect& rect);
  // Records pixels (the surface's) that were drawn, to be presented.
  void Drawn(const TRect& rect);
  // The paint cycle: repaints the invalidated rectangles.
  void PaintPending();
  // Presents the drawn rectangles to the native window.
  void PresentDrawn();
  void UpdateWindow() {
    PaintPending();
    PresentDrawn();
  }
  void PresentAll();
  bool HasPendingPaint() const { return !dirty_.empty(); }
  // Whether the window system has given the window the keyboard (WM_ACTIVATE); true until it
  // says otherwise.
  bool Active() const { return active_; }
  // The window system moved the window.
  void WindowMoved(TPoint screenPosition);

  // A key that acts for the whole window whatever control has the focus (a shortcut): true when
  // it did, and the key goes no further.
  virtual bool IsShortCut(std::uint16_t Key, TShiftState Shift);

  // Accessibility: the tree that the window's backend answers its clients from.
  TFormAccess& AccessTree() { return access_; }
  const TFormAccess& AccessTree() const { return access_; }
  // What a control tells a client. The node comes with the id, family, bounds, automation id and
  // the common states filled in; by default the control says the rest itself, and a form adds
  // what only it knows (a box's name from the label beside it). False keeps it out of the tree.
  virtual bool DescribeControl(const TControl& control, AccessNode& node) const;
  // Puts the elements under parent (the form: the window's) in the order a person reads them;
  // they come as the graphic controls, then the windowed ones in tab order.
  virtual void OrderAccessChildren(const TControl& parent, std::vector<TControl*>& children) const;
  // What the window's alert says while it has something to say; empty: it is hidden.
  virtual AnsiString AccessAlert() const { return {}; }
  // Whether an assistive client listens to the window; without one nothing is reported.
  bool AccessListening() const {
    return window_ && !(ComponentState() & csDestroying) && window_->AccessListening();
  }
  // Reports a change of a control (the form itself: the window) that is in the tree.
  void RaiseAccess(const TControl& control, AccessEventKind kind, AccessStates changed = 0);
  // Says text once, from the window's alert.
  void Announce(const AnsiString& text);
  // The alert said `before` until now: reports its new text and, when it appeared or went, that.
  void RaiseAlertChange(const AnsiString& before);

  void WndProc(TMessage& Message) override;
  void Loaded() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  virtual void Paint();
  virtual void DoClose(TCloseAction& Action);
  void CreateWindowHandle(const TCreateParams& Params) override;
  void DestroyWindowHandle() override;
  void CreateParams(TCreateParams& Params) override;
  void ControlChanged(TControl* AControl) override;
  bool IsTopLevel() const override { return true; }

 private:
  void ShowWindow();
  void HideWindow();
  void PlaceOnFirstShow();
  void AdjustSize();
  void ResizeSurface();
  // The application's icon drawn for the window's scale.
  void ShowIcon();
  TRect ScreenBounds() const;

  TFormBorderStyle borderStyle_ = bsSizeable;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  bool autoSize_ = false;
  bool placed_ = false;
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
  bool movedByWindow_ = false;
  bool active_ = true;
  TWinControl* activeControl_ = nullptr;
  TCanvas canvas_;
  TScale scale_;
  TSurface surface_;
  std::unique_ptr<NativeWindow> window_;
  TFormAccess access_{*this};
  std::vector<TRect> dirty_;
  std::vector<TRect> drawn_;
};
