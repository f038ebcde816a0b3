/*
 * Draws a bevelled box with one line of caption. The setters just store a value and invalidate,
 * and Paint reads it all back, working from the outside in: face colour, outer bevel, border ring,
 * inner bevel, caption. One running inset passes through the three ring steps, so their order
 * decides where each ring lies, and its final value bounds the caption.
 */
#include "platform/widgets/Panel.h"

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                  csReplicatable);
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut value) {
  bevelOuter_ = value;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value) {
  bevelInner_ = value;
  Invalidate();
}

void TPanel::SetBevelWidth(int value) {
  // Zero or less becomes 1: a bevel is switched off with bvNone, not with its width.
  bevelWidth_ = value < 1 ? 1 : value;
  Invalidate();
}

void TPanel::SetBorderWidth(int value) {
  borderWidth_ = value < 0 ? 0 : value;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Invalidate();
}

void TPanel::Bevel(TCanvas& canvas, const TRect& outer, int& inset, TBevelCut cut) {
  switch (cut) {
    case bvLowered:
      DrawFrame(canvas, outer, inset, clBtnShadow, clBtnHighlight, bevelWidth_);
      break;
    case bvRaised:
      DrawFrame(canvas, outer, inset, clBtnHighlight, clBtnShadow, bevelWidth_);
      break;
    case bvSpace:
      // The rings have the panel's own colour, so they don't show, but they still use up
      // bevelWidth_ of the inset, which bvNone does not.
      DrawFrame(canvas, outer, inset, Color(), Color(), bevelWidth_);
      break;
    case bvNone:
      break;
  }
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsSolid);
  const TRect all = ClientRect();
  // The inside first: at a scale its mapped edges need not be where the rings end.
  canvas.Brush().SetColor(Color());
  canvas.FillRect(all);
  int inset = 0;
  Bevel(canvas, all, inset, bevelOuter_);
  DrawFrame(canvas, all, inset, Color(), Color(), borderWidth_);
  Bevel(canvas, all, inset, bevelInner_);
  TRect rect{all.Left + inset, all.Top + inset, all.Right - inset, all.Bottom - inset};
  AnsiString caption = Caption();
  if (caption.empty()) return;
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  int lineHeight = canvas.TextHeight("W");
  rect.Top = (rect.Top + rect.Bottom - lineHeight) / 2;
  rect.Bottom = rect.Top + lineHeight;
  unsigned align = alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
  canvas.DrawText(caption, rect, align | DT_SINGLELINE);
  canvas.Brush().SetStyle(bsSolid);
}

void TPanel::WndProc(TMessage& Message) {
  if (Message.Msg == CM_TEXTCHANGED) {
    Invalidate();
    return;
  }
  TCustomControl::WndProc(Message);
}
