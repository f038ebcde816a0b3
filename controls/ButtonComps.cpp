/*
 * Draws a flat button straight onto its canvas as the pointer, a click or a property setter calls
 * for it. Mouse messages and handlers pick one of three looks, and DrawLook paints it whole: fill,
 * caption, then frames. Paint alone sets the canvas font, so looks drawn in between rely on an
 * earlier Paint. Handlers may destroy the button, so code that continues after one checks an
 * AliveToken before touching a member.
 */
#include "controls/ButtonComps.h"

#include "controls/Palette.h"
#include "platform/os/Os.h"

TSelButton::TSelButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  // The control style stays the default one: capture, clicks, caption from name, double clicks.
  SetWidth(105);
  SetHeight(20);
  // Written to the fields directly, because the setters for colour, alignment and border width
  // draw, which fails while there is no parent.
  color_ = clBtnFace;
  colorOverCaption_ = clBlack;
  colorOver_ = kGreenGrey;
  colorDown_ = kGreenGrey;
  colorBorder_ = clGray;
  Font().SetName("Arial");
  Font().SetColor(clGray);
  Font().SetSize(8);
  enabled_ = true;
  SetShowHint(true);
  alignment_ = taLeftJustify;
  borderWidth_ = kThinLine;
}

void TSelButton::SetParent(TWinControl* AParent) {
  TGraphicControl::SetParent(AParent);
  // Storing the field avoids a draw. A caption set before this call is replaced by the name, also
  // on a move to another parent; removing the parent keeps it.
  if (AParent) caption_ = Name();
}

void TSelButton::SetCaption(const AnsiString& value) {
  caption_ = value;
  Paint();
}

void TSelButton::SetColor(TColor value) {
  color_ = value;
  Paint();
}

void TSelButton::SetColorBorder(TColor value) {
  colorBorder_ = value;
  Paint();
}

void TSelButton::SetAlignment(TAlignment value) {
  alignment_ = value;
  Paint();
}

void TSelButton::SetBorderWidth(int value) {
  borderWidth_ = value;
  Paint();
}

void TSelButton::WndProc(TMessage& Message) {
  // Enter and leave stay here: the parent does not hear of them.
  switch (Message.Msg) {
    case CM_MOUSEENTER: {
      auto alive = AliveToken();
      if (enabled_) DrawLook(Look::Hover, false);
      if (!alive.expired()) CallEvent(OnMouseEnter, this);
      return;
    }
    case CM_MOUSELEAVE: {
      auto alive = AliveToken();
      // Not tied to enabled_, so a button disabled under the pointer still loses its hover look.
      DrawLook(Look::Normal, false);
      if (!alive.expired()) CallEvent(OnMouseLeave, this);
      return;
    }
    default:
      TGraphicControl::WndProc(Message);
      return;
  }
}

void TSelButton::Paint() { DrawLook(Look::Normal, true); }

void TSelButton::Click() {
  auto alive = AliveToken();
  TGraphicControl::Click();
  if (alive.expired()) return;
  Paint();
  // Last, so that nothing here touches the button after a handler that may delete it. A disabled
  // button has been redrawn by now but raises no event.
  if (enabled_) CallEvent(OnClick, this);
}

void TSelButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (alive.expired() || Button != mbLeft || !enabled_) return;
  CallEvent(OnMouseDown, this, Button, Shift, X, Y);
  if (!alive.expired()) DrawLook(Look::Pressed, false);
}

void TSelButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired() || Button != mbLeft || !enabled_) return;
  CallEvent(OnMouseUp, this, Button, Shift, X, Y);
  if (alive.expired()) return;
  // Released elsewhere, the button keeps whatever look it has.
  if (FindDragTarget(GetCursorPos(), true) == this) DrawLook(Look::Hover, false);
}

void TSelButton::DrawLook(Look look, bool assignFont) {
  TCanvas& canvas = Canvas();
  if (assignFont) canvas.Font().Assign(Font());
  const int w = Width();
  const int h = Height();
  TColor fill = color_;
  int d = 0;
  if (look == Look::Hover) {
    fill = colorOver_;
  } else if (look == Look::Pressed) {
    fill = colorDown_;
    d = 1;
  }
  // The outer one-pixel ring is left to the frames, or to what lay there before.
  canvas.Brush().SetColor(fill);
  canvas.FillRect({1, 1, w - 1, h - 1});

  const int tw = canvas.TextWidth(caption_);
  const int th = canvas.TextHeight(caption_);
  // The pressed look keeps the colour the caption was last drawn in.
  if (look == Look::Normal) canvas.Font().SetColor(Font().Color());
  else if (look == Look::Hover) canvas.Font().SetColor(colorOverCaption_);
  // With width 105 and a caption 40 wide, x is 5 for left, 105 - 40 - 6 = 59 for right and 52 - 20
  // = 32 for centre; pressed, these become 6, 58 and 33. Each half is rounded down on its own.
  int x = 5 + d;
  // Pressed, a right-aligned caption moves one pixel further left, not right.
  if (alignment_ == taRightJustify) x = w - tw - 6 - d;
  else if (alignment_ == taCenter) x = w / 2 - tw / 2 + d;
  const int y = h / 2 - th / 2 + d;
  canvas.TextOut(x, y, caption_);

  // The frames go on after the caption, so they cover text that runs into the border. At 105 by 20
  // the loop ends after ten frames, however large borderWidth_ is.
  canvas.Brush().SetColor(colorBorder_);
  // Once a frame is empty every further one is too.
  for (int i = 0; i < borderWidth_ && 2 * i < w && 2 * i < h; ++i) canvas.FrameRect({0, 0, w, h}, i);
}

void RegisterButtonComps(FormClasses& classes) {
  classes.Creatable<TSelButton>("TSelButton", "TGraphicControl")
      .Text("Caption", &TSelButton::SetCaption)
      .Int("Color", &TSelButton::SetColor, "TColor")
      .Int("ColorBorder", &TSelButton::SetColorBorder, "TColor")
      .Bool("Enabled", &TSelButton::SetEnabled)
      .Event("OnMouseDown", &TSelButton::OnMouseDown)
      .Event("OnMouseUp", &TSelButton::OnMouseUp)
      .Event("OnMouseEnter", &TSelButton::OnMouseEnter)
      .Event("OnMouseLeave", &TSelButton::OnMouseLeave)
      .Event("OnClick", &TSelButton::OnClick)
      .Int("ColorOverCaption", &TSelButton::SetColorOverCaption, "TColor")
      .Int("ColorOver", &TSelButton::SetColorOver, "TColor")
      .Int("ColorDown", &TSelButton::SetColorDown, "TColor")
      .Enum("Alignment", &TSelButton::SetAlignment, AlignmentIdentifiers())
      .Int("BorderWidth", &TSelButton::SetBorderWidth);
}

bool TSelButton::DescribeAccess(AccessNode& node) const {
  node.Role = AccessRole::Button;
  node.Name = Hint();
  // Press stays listed while the button is disabled; only the state bit is cleared, and AccessAct
  // then refuses the action.
  node.Actions = aaPress;
  if (!enabled_) node.States &= ~asEnabled;
  return true;
}

// A toggle's switch is its click.
bool TSelButton::AccessAct(AccessAction action, const AnsiString&) {
  if ((action != AccessAction::Press && action != AccessAction::Toggle) || !enabled_) return false;
  Click();
  return true;
}
