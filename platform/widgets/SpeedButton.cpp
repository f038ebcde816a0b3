/*
 * Turns presses, drags and hovering over a windowless control into button states and clicks. A
 * left press sets dragging_, moves switch state_ between down and up as the pointer crosses the
 * edge, and the release decides whether Click runs. Hovering is kept apart in mouseInControl_,
 * which only a flat button's look depends on. Handlers reached through the base class or Click may
 * destroy the button, so the mouse code tests an alive token before it touches members again.
 */
#include "platform/widgets/SpeedButton.h"

#include "platform/os/Os.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  // Clicks are its own: one for every press released over it, the second of a double click too.
  SetControlStyle(csCaptureMouse | csDoubleClicks);
  SetBounds(0, 0, 23, 22);
  SetColor(clBtnFace);
}

void TSpeedButton::SetFlat(bool value) {
  if (flat_ == value) return;
  flat_ = value;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  // csOpaque is kept as the opposite of transparent_. The constructor leaves it out, which agrees
  // with transparent_ starting as true.
  SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TSpeedButton::SetState(TButtonState state) {
  if (state_ == state) return;
  state_ = state;
  Invalidate();
}

void TSpeedButton::SetMouseInControl(bool value) {
  if (mouseInControl_ == value) return;
  mouseInControl_ = value;
  if (flat_) Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  // The token is tested first, since the other two conditions and the lines below would read a
  // destroyed object.
  if (alive.expired() || Button != mbLeft || !Enabled()) return;
  SetState(bsDown);
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TGraphicControl::MouseMove(Shift, X, Y);
  if (alive.expired() || !dragging_) return;
  // dragging_ stays set while the pointer is outside, so coming back presses the button again and
  // a release there still clicks.
  SetState(ClientRect().Contains({X, Y}) ? bsDown : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  bool click = false;
  if (dragging_ && Button == mbLeft) {
    dragging_ = false;
    // Decided before any handler runs, since a handler could move or resize the button. The state
    // is already up again when Click is called.
    click = ClientRect().Contains({X, Y});
    SetState(bsUp);
  }
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired()) return;
  if (click) Click();
  if (alive.expired()) return;
  // Leaving is ignored during a drag, so the hover state is worked out afresh from where the
  // pointer is now.
  SetMouseInControl(FindDragTarget(GetCursorPos(), true) == this);
}

void TSpeedButton::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSEENTER: {
      auto alive = AliveToken();
      TGraphicControl::WndProc(Message);
      // While some control holds the capture, a drag that passes over this button does not light
      // it up.
      if (!alive.expired() && Enabled() && !GetCaptureControl()) SetMouseInControl(true);
      return;
    }
    case CM_MOUSELEAVE: {
      auto alive = AliveToken();
      TGraphicControl::WndProc(Message);
      if (!alive.expired() && !dragging_) SetMouseInControl(false);
      return;
    }
    case CM_ENABLEDCHANGED:
      if (!Enabled()) {
        // Forgetting the press means that the release which follows a disabling gives no click.
        dragging_ = false;
        state_ = bsUp;
        mouseInControl_ = false;
      }
      TGraphicControl::WndProc(Message);
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      return;
    default:
      TGraphicControl::WndProc(Message);
      return;
  }
}

void TSpeedButton::Paint() {
  TCanvas& canvas = Canvas();
  TRect r = ClientRect();
  bool pressed = state_ == bsDown || state_ == bsExclusive;
  canvas.Brush().SetStyle(bsSolid);
  // The fill is skipped only for a button both flat and transparent: one that is not flat gets its
  // face even though transparent_ is true by default.
  if (!transparent_ || !flat_) {
    canvas.Brush().SetColor(flat_ ? Color() : clBtnFace);
    canvas.FillRect(r);
  }
  // A one-pixel edge: raised while hovered (or always, when not flat), sunk while pressed.
  bool framed = !flat_ || (Enabled() && (pressed || mouseInControl_));
  if (framed) {
    TColor topLeft = pressed ? clBtnShadow : clBtnHighlight;
    TColor bottomRight = pressed ? clBtnHighlight : clBtnShadow;
    if (!flat_ && !pressed) bottomRight = clBlack;
    TRect frame = r;
    DrawFrame(canvas, frame, topLeft, bottomRight, 1);
  }
  AnsiString caption = Caption();
  if (caption.empty()) return;
  canvas.Font().Assign(Font());
  if (!Enabled()) canvas.Font().SetColor(clBtnShadow);
  canvas.Brush().SetStyle(bsClear);
  TRect text = r;
  if (pressed) text = text.Offset(1, 1);
  canvas.DrawText(caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  canvas.Brush().SetStyle(bsSolid);
}

bool TSpeedButton::DescribeAccess(AccessNode& node) const {
  node.Role = AccessRole::Button;
  node.Name = Caption().empty() ? Hint() : Caption();
  node.Actions = aaPress;
  return true;
}
