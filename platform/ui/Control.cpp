/*
 * Gives a control its place, look, text and mouse input, and ties these together through messages.
 * Setters such as SetEnabled store the value and then call Perform, which runs the virtual WndProc
 * at once, so overrides see changes the same way as input. Drawing goes through the form:
 * InvalidateArea hands it the visible part, and BindCanvas points a canvas at the control's pixels
 * on its surface. Handlers may destroy the control, so methods such as SetBounds take an
 * AliveToken before sending and stop when it has expired.
 */
#include "platform/ui/Control.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Application.h"
#include "platform/graphics/Canvas.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/core/ScopeGuard.h"
#include "platform/ui/WinControl.h"

namespace {

// Below it lie the ids of the window and its alert.
constexpr AccessId kFirstControlAccessId = 16;
AccessId nextAccessId = kFirstControlAccessId;

}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), accessId_(nextAccessId++) {
  // Font() hands out a mutable reference, so a change made through it passes no setter here; this
  // hook is what brings it to FontChanged.
  font_.OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
  SetComponentState(ComponentState() | csDestroying);
  if (Application) Application->ControlDestroyed(this);
  // An owner of a member canvas has called ReleaseOwnCanvas in its own destructor, because that
  // member is gone by now and must not be touched here.
  if (ownCanvas_) ownCanvas_->Unbind();
  if (parent_) parent_->RemoveControl(this);
}

// parent_ is not assigned here but left to RemoveControl and InsertControl. The old parent lets go
// first, so that the control does not sit in two parents' lists at once.
void TControl::SetParent(TWinControl* AParent) {
  if (AParent == parent_) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TControl::SetName(const AnsiString& value) {
  auto loading = [](const TComponent* c) { return c && (c->ComponentState() & csLoading) != 0; };
  // Decided before the name changes, because it compares the old name with the text: a control
  // named Button1 that shows Button1 follows a rename to Button2, while one that shows Save keeps
  // its text. While the control or an owning control is loading, the text is left alone.
  bool followName = (controlStyle_ & csSetCaption) && !loading(this) && Name() == Text() &&
                    !(dynamic_cast<const TControl*>(Owner()) && loading(Owner()));
  TComponent::SetName(value);
  if (followName) SetText(value);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  bool moved = ALeft != left_ || ATop != top_;
  bool resized = AWidth != width_ || AHeight != height_;
  // Invalidated twice, because VisibleRect works from the fields: this call marks the old place
  // for repainting, the one after the assignments marks the new.
  InvalidateArea();
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  InvalidateArea();
  // Messages go out only after all four fields are set, so a handler reads the final geometry.
  auto alive = AliveToken();
  if (moved) Perform(WM_MOVE, 0, PointToLParam(left_, top_));
  if (alive.expired()) return;
  if (resized) Perform(WM_SIZE, 0, PointToLParam(width_, height_));
  if (alive.expired()) return;
  if (parent_) parent_->ControlChanged(this);
}

void TControl::SetAlign(TAlign value) {
  if (align_ == value) return;
  align_ = value;
  if (parent_) parent_->ControlChanged(this);
}

// Adds up offsets to the top, where Left and Top are screen coordinates. With a form at (100, 50),
// a panel at (10, 20) and a button at (5, 5), the button's origin is (115, 75).
TPoint TControl::ClientOrigin() const {
  if (!parent_) return {left_, top_};
  TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint point) const {
  TPoint o = ClientOrigin();
  return {point.X + o.X, point.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  TPoint o = ClientOrigin();
  return {point.X - o.X, point.Y - o.Y};
}

// The topmost control counts as (0, 0), so its screen position drops out: the button of the
// example in ClientOrigin gives (15, 25).
TPoint TControl::FormOrigin() const {
  if (!parent_) return {0, 0};
  TPoint p = parent_->FormOrigin();
  return {p.X + left_, p.Y + top_};
}

TRect TControl::FormRect() const {
  TPoint o = FormOrigin();
  return {o.X, o.Y, o.X + width_, o.Y + height_};
}

// Clips against each parent in turn: a control 100 wide at Left 80 in a form 120 wide keeps only
// 80 to 120. A form answers its whole client area without looking at its own Visible; a topmost
// control that is no form gives an empty rectangle.
TRect TControl::VisibleRect() const {
  if (!parent_) {
    if (!dynamic_cast<const TForm*>(this)) return {};
    return ClientRect();
  }
  if (!visible_) return {};
  return FormRect().Intersect(parent_->VisibleRect());
}

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  // A hidden control has an empty VisibleRect, so the area must be marked before the flag is
  // cleared, and when showing only after it is set.
  if (!value) InvalidateArea();
  visible_ = value;
  if (value) InvalidateArea();
  auto alive = AliveToken();
  Perform(CM_VISIBLECHANGED, value ? 1 : 0);
  if (!alive.expired() && parent_) parent_->ControlChanged(this);
}

void TControl::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED);
}

AnsiString TControl::Text() const {
  AnsiString text;
  // The handler writes the text through the address in LParam. Asking by message lets a class that
  // keeps its text elsewhere answer for itself.
  const_cast<TControl*>(this)->Perform(WM_GETTEXT, 0, reinterpret_cast<std::intptr_t>(&text));
  return text;
}

void TControl::SetText(const AnsiString& value) {
  if (Text() == value) return;
  auto alive = AliveToken();
  Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(&value));
  if (!alive.expired()) Perform(CM_TEXTCHANGED);
}

void TControl::FontChanged() {
  // A font set on the control itself ends the link to the parent's font; the flag marks the one
  // case where the change comes from the parent.
  if (!assigningParentFont_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (parentFont_ == value) return;
  parentFont_ = value;
  if (value && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (parentColor_ == value) return;
  parentColor_ = value;
  if (value && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetShowHint(bool value) {
  if (showHint_ == value) return;
  showHint_ = value;
  parentShowHint_ = false;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (parentShowHint_ == value) return;
  parentShowHint_ = value;
  if (value && parent_) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::InvalidateArea() {
  TForm* form = ParentForm();
  if (!form || (form->ComponentState() & csDestroying)) return;
  TRect r = VisibleRect();
  if (!r.IsEmpty()) form->InvalidateRect(r);
}

void TControl::Invalidate() { InvalidateArea(); }

void TControl::Update() {
  if (TForm* form = ParentForm()) form->UpdateWindow();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (!parent_) return;
  if (windowed_) {
    auto& list = parent_->winControls_;
    auto it = std::find(list.begin(), list.end(), this);
    // The end of the list is the front. With [A, B, C], bringing A forward gives [B, C, A], so the
    // siblings keep their order. Windowed and graphic controls live in separate lists, so each
    // moves only among its own kind.
    if (it != list.end()) std::rotate(it, it + 1, list.end());
  } else {
    auto& list = parent_->graphicControls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(it, it + 1, list.end());
  }
  Invalidate();
}

void TControl::SendToBack() {
  if (!parent_) return;
  if (windowed_) {
    auto& list = parent_->winControls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
  } else {
    auto& list = parent_->graphicControls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
  }
  Invalidate();
}

void TControl::BindCanvas(TCanvas& canvas) const {
  TForm* form = ParentForm();
  if (!form) {
    if (!parent_) throw EInvalidOperation(FormatMessage("Control '%s' has no parent window", Name()));
    // On a parent that lies on no form yet: nothing to draw on.
    static TSurface nowhere;
    // Clears the callback a former binding left, which would still point to the form of that time.
    canvas.OnDrawn = nullptr;
    canvas.Bind(&nowhere, {0, 0}, {});
    return;
  }
  // The paint cycle's clip lies within the visible part already.
  TRect clip = paintClip_ ? *paintClip_ : VisibleRect();
  TPoint origin = FormOrigin();
  canvas.OnDrawn = [form](const TRect& r) { form->Drawn(r); };
  canvas.Bind(&form->Surface(), origin, clip, form->Scale());
}

TCanvas& TControl::PreparedCanvas() const {
  // Needs a canvas set by SetOwnCanvas. Binding is repeated on each call because the place, clip
  // or scale may have changed since the last.
  BindCanvas(*ownCanvas_);
  return *ownCanvas_;
}

void TControl::ReleaseOwnCanvas() {
  if (ownCanvas_) ownCanvas_->Unbind();
  ownCanvas_ = nullptr;
}

void TControl::PaintOwnCanvas(const std::function<void()>& paint) {
  TCanvas& canvas = PreparedCanvas();
  canvas.Lock();
  TScopeGuard unlock([&canvas] { canvas.Unlock(); });
  paint();
}

std::intptr_t TControl::Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& Message) {
  // Without double clicks, the second press of a double click is a plain press.
  if (!(controlStyle_ & csDoubleClicks)) {
    // Rewrites the message in place, so the switch and DefaultHandler both see a plain press.
    if (Message.Msg == WM_LBUTTONDBLCLK) Message.Msg = WM_LBUTTONDOWN;
    if (Message.Msg == WM_RBUTTONDBLCLK) Message.Msg = WM_RBUTTONDOWN;
    if (Message.Msg == WM_MBUTTONDBLCLK) Message.Msg = WM_MBUTTONDOWN;
  }
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
      ButtonDown(Message, mbLeft, false);
      return;
    case WM_LBUTTONDBLCLK:
      ButtonDown(Message, mbLeft, true);
      return;
    case WM_RBUTTONDOWN:
      ButtonDown(Message, mbRight, false);
      return;
    case WM_RBUTTONDBLCLK:
      ButtonDown(Message, mbRight, true);
      return;
    case WM_MBUTTONDOWN:
      ButtonDown(Message, mbMiddle, false);
      return;
    case WM_MBUTTONDBLCLK:
      ButtonDown(Message, mbMiddle, true);
      return;
    case WM_LBUTTONUP:
      ButtonUp(Message, mbLeft);
      return;
    case WM_RBUTTONUP:
      ButtonUp(Message, mbRight);
      return;
    case WM_MBUTTONUP:
      ButtonUp(Message, mbMiddle);
      return;
    case WM_MOUSEMOVE: {
      auto alive = AliveToken();
      DefaultHandler(Message);
      if (!alive.expired() && !(controlStyle_ & csNoStdEvents))
        MouseMove(static_cast<TShiftState>(Message.WParam), LParamX(Message.LParam), LParamY(Message.LParam));
      return;
    }
    case WM_SIZE:
      DefaultHandler(Message);
      Resize();
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // Left to the default, the notification goes on to the parent, naming where it began.
      if (parent_)
        parent_->Perform(Message.Msg, Message.WParam,
                         Message.LParam ? Message.LParam : reinterpret_cast<std::intptr_t>(this));
      return;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_ENABLEDCHANGED:
      Invalidate();
      return;
    case CM_PARENTFONTCHANGED:
      if (parentFont_ && parent_) {
        assigningParentFont_ = true;
        // Assign reaches FontChanged through OnChange, which would clear parentFont_ were the flag
        // not set; the guard resets it even if Assign throws.
        TScopeGuard reset([this] { assigningParentFont_ = false; });
        font_.Assign(parent_->Font());
      }
      return;
    case CM_PARENTCOLORCHANGED:
      if (parentColor_ && parent_) {
        if (color_ != parent_->Color()) {
          // The field is written directly, since SetColor would clear parentColor_ and cut the
          // link being followed.
          color_ = parent_->Color();
          Perform(CM_COLORCHANGED);
        }
      }
      return;
    case CM_PARENTSHOWHINTCHANGED:
      if (parentShowHint_ && parent_ && showHint_ != parent_->ShowHint()) {
        showHint_ = parent_->ShowHint();
        Perform(CM_SHOWHINTCHANGED);
      }
      return;
    case CM_CHANGED:
      if (parent_) parent_->Perform(CM_CHANGED, Message.WParam, Message.LParam);
      return;
    default:
      DefaultHandler(Message);
      return;
  }
}

void TControl::DefaultHandler(TMessage& Message) { AnswerTextMessage(Message, text_); }

void TControl::ButtonDown(TMessage& message, TMouseButton button, bool doubleClick) {
  auto alive = AliveToken();
  if (button == mbLeft) controlState_ |= csLButtonDown;
  DefaultHandler(message);
  if (alive.expired()) return;
  if (button == mbLeft) {
    if (controlStyle_ & csCaptureMouse) SetMouseCapture(true);
    if (doubleClick) {
      // A double click fires on the press and leaves csClicked unset, so its release does not
      // click: two quick presses give one Click, from the first release, and one DblClick.
      if (controlStyle_ & csClickEvents) DblClick();
      if (alive.expired()) return;
    } else if (controlStyle_ & csClickEvents) {
      controlState_ |= csClicked;
    }
  }
  if (controlStyle_ & csNoStdEvents) return;
  TShiftState shift = static_cast<TShiftState>(message.WParam) | (doubleClick ? ssDouble : 0);
  MouseDown(button, shift, LParamX(message.LParam), LParamY(message.LParam));
}

void TControl::ButtonUp(TMessage& message, TMouseButton button) {
  auto alive = AliveToken();
  if (button == mbLeft) controlState_ &= ~csLButtonDown;
  DefaultHandler(message);
  if (alive.expired()) return;
  TPoint p{LParamX(message.LParam), LParamY(message.LParam)};
  if (button == mbLeft) {
    // The capture ends before Click, so the handler runs with the mouse free.
    if (controlStyle_ & csCaptureMouse) SetMouseCapture(false);
    if (controlState_ & csClicked) {
      // Cleared whether or not the release lies inside, so a press dragged off the control is
      // forgotten: on a control 75 wide, a release at X 80 does not click.
      controlState_ &= ~csClicked;
      if (ClientRect().Contains(p)) Click();
      if (alive.expired()) return;
    }
  }
  if (controlStyle_ & csNoStdEvents) return;
  MouseUp(button, static_cast<TShiftState>(message.WParam), p.X, p.Y);
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
  // Only the holder gives the capture up, so passing false cannot take it from another control.
  if (value)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

void TControl::Click() { CallEvent(OnClick, this); }

bool TControl::DescribeAccess(AccessNode&) const { return false; }

bool TControl::AccessAct(AccessAction action, const AnsiString&) {
  if (action != AccessAction::Press || !Enabled()) return false;
  Click();
  return true;
}

void TControl::AccessChanged(AccessEventKind kind, AccessStates changed) const {
  if (TForm* form = ParentForm()) form->RaiseAccess(*this, kind, changed);
}
void TControl::DblClick() { CallEvent(OnDblClick, this); }

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  CallEvent(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  CallEvent(OnMouseUp, this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) { CallEvent(OnMouseMove, this, Shift, X, Y); }

void TControl::Resize() { CallEvent(OnResize, this); }

void TControl::Changed() { Perform(CM_CHANGED, 0, reinterpret_cast<std::intptr_t>(this)); }

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  return Application ? Application->ControlAtScreen(Pos, AllowDisabled) : nullptr;
}

bool IsAccel(unsigned Key, const AnsiString& Caption) {
  int accel = -1;
  // Testing i + 1 keeps the character after the '&' in range, for an empty caption too, and lets a
  // trailing '&' count for nothing.
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    // Skips the character after the '&', so the pair in "A && &B" is taken as one literal '&' and
    // the result is B; in "&A&B" the last one, B, wins.
    ++i;
    if (Caption[i] != '&') accel = static_cast<unsigned char>(Caption[i]);
  }
  if (accel < 0) return false;
  auto fold = [](unsigned c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; };
  return fold(Key) == fold(static_cast<unsigned>(accel));
}

TControl* GetCaptureControl() { return Application ? Application->CaptureControl() : nullptr; }

void SetCaptureControl(TControl* control) {
  if (Application) Application->SetCaptureControl(control);
}

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  return true;
}
