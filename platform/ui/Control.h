// The base of every visual control: place, look, text, mouse input and messages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/access/AccessEvent.h"
#include "platform/core/Component.h"
#include "platform/graphics/Font.h"
#include "platform/os/Messages.h"

class TCanvas;
class TForm;
class TWinControl;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHandPoint = -21;

using TControlStyle = std::uint32_t;
constexpr TControlStyle csAcceptsControls = 1u << 0;  // may hold child controls
constexpr TControlStyle csCaptureMouse = 1u << 1;     // holds the mouse from a left press to its release
constexpr TControlStyle csClickEvents = 1u << 3;      // a left release inside after a press inside clicks
constexpr TControlStyle csSetCaption = 1u << 5;       // the caption follows the name
constexpr TControlStyle csOpaque = 1u << 6;           // paints its whole area: nothing is erased first
constexpr TControlStyle csDoubleClicks = 1u << 7;     // a quick second press is a double click
constexpr TControlStyle csFixedHeight = 1u << 9;
constexpr TControlStyle csReplicatable = 1u << 11;
constexpr TControlStyle csNoStdEvents = 1u << 12;

using TControlState = std::uint32_t;
constexpr TControlState csLButtonDown = 1u << 0;
constexpr TControlState csClicked = 1u << 1;
constexpr TControlState csDestroyingHandle = 1u << 4;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* AParent);
  // The form this control lies on, itself for a form; nullptr when it lies on none.
  TForm* ParentForm() const;

  void SetName(const AnsiString& value) override;

  // Place and size, in the parent's client coordinates (screen coordinates for a form).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  TRect ClientRect() const { return {0, 0, width_, height_}; }
  TRect GetClientRect() const { return ClientRect(); }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  void SetClientWidth(int value) { SetWidth(value); }
  void SetClientHeight(int value) { SetHeight(value); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);

  TPoint ClientOrigin() const;  // screen position of the client area's top left
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;
  // Where this control lies on its form's surface; the visible part (clipped by every parent,
  // empty when it or a parent is hidden or it lies on no form).
  TPoint FormOrigin() const;
  TRect FormRect() const;
  TRect VisibleRect() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  // Caption and Text are the same text.
  AnsiString Text() const;
  void SetText(const AnsiString& value);
  AnsiString Caption() const { return Text(); }
  void SetCaption(const AnsiString& value) { SetText(value); }

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value) { cursor_ = value; }

  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& value) { hint_ = value; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle value) { controlStyle_ = value; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState value) { controlState_ = value; }

  // Asks for a repaint of the whole control in the next paint cycle.
  virtual void Invalidate();
  // Runs the paint cycle of this control's form now.
  void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Binds a canvas to this control's pixels on its form's surface: (0, 0) is the control's top
  // left, and nothing outside its visible part (nor, during a paint cycle, outside the area being
  // painted) is touched. Raises EInvalidOperation when the control has no parent.
  void BindCanvas(TCanvas& canvas) const;

  // Sends a message through WndProc and returns its result.
  std::intptr_t Perform(unsigned Msg, std::intptr_t WParam = 0, std::intptr_t LParam = 0);
  // Handles a message; an override handles what it knows and passes the rest to its base.
  virtual void WndProc(TMessage& Message);
  // What a message that nobody handled comes to.
  virtual void DefaultHandler(TMessage& Message);

  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  // The paint cycle's clip (form coordinates, within VisibleRect) while this control is being
  // painted.
  const std::optional<TRect>& PaintClip() const { return paintClip_; }
  void SetPaintClip(std::optional<TRect> clip) { paintClip_ = clip; }

  // Accessibility. The control's id in its window's tree, fixed at construction and never given
  // to another control, so that a client holding it after the control has gone finds nothing.
  AccessId AccessIdentity() const { return accessId_; }
  // Fills the role, name, value, the states of its kind (checked, expanded, editable) and the
  // actions; the form has filled the rest (see TForm::DescribeControl). False keeps the control
  // out of the tree: its children then count as its parent's.
  virtual bool DescribeAccess(AccessNode& node) const;
  // Runs an action for an assistive client as the mouse or the keys would; false when the control
  // cannot. Press clicks.
  virtual bool AccessAct(AccessAction action, const AnsiString& text);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

 protected:
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void Resize();
  // Sends CM_CHANGED with this control, which travels up to the form.
  void Changed();
  // Tells the form's assistive client of a change of this control; nothing when none listens.
  void AccessChanged(AccessEventKind kind, AccessStates changed = 0) const;
  bool Destroying() const { return (ComponentState() & csDestroying) != 0; }
  // Sets Visible without any notification, for a constructor.
  void SetVisibleField(bool value) { visible_ = value; }
  // A canvas that must be unbound when the control leaves its form.
  void SetOwnCanvas(TCanvas* canvas) { ownCanvas_ = canvas; }
  // Binds the own canvas (see BindCanvas) and returns it.
  TCanvas& PreparedCanvas() const;
  // Unbinds and forgets the own canvas; the destructor of its holder calls it.
  void ReleaseOwnCanvas();
  // WM_PAINT of a control that paints itself: binds the own canvas and runs paint under its lock.
  void PaintOwnCanvas(const std::function<void()>& paint);

 private:
  friend class TWinControl;
  void ButtonDown(TMessage& message, TMouseButton button, bool doubleClick);
  void ButtonUp(TMessage& message, TMouseButton button);
  void FontChanged();
  void InvalidateArea();

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  AnsiString text_;
  TFont font_;
  bool parentFont_ = true;
  bool assigningParentFont_ = false;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TCursor cursor_ = crDefault;
  AnsiString hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TControlStyle controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TControlState controlState_ = 0;
  std::optional<TRect> paintClip_;
  TCanvas* ownCanvas_ = nullptr;
  bool windowed_ = false;
  AccessId accessId_;
};

// The control under a screen point: the topmost visible one, graphic controls included;
// disabled controls count when AllowDisabled is true. nullptr when the point lies on no form.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);

// Whether Key is the accelerator of Caption: the character after its last single '&'.
// Latin letters match in either case; every other character must match exactly.
bool IsAccel(unsigned Key, const AnsiString& Caption);

// The control that holds the mouse capture, or nullptr.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// Ends the mouse capture of whichever control holds it.
bool ReleaseCapture();
