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

void TPanel::Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut) {
  switch (cut) {
    case bvLowered:
      DrawFrame(canvas, rect, clBtnShadow, clBtnHighlight, bevelWidth_);
      break;
    case bvRaised:
      DrawFrame(canvas, rect, clBtnHighlight, clBtnShadow, bevelWidth_);
      break;
    case bvSpace:
      DrawFrame(canvas, rect, Color(), Color(), bevelWidth_);
      break;
    case bvNone:
      break;
  }
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsSolid);
  TRect rect = ClientRect();
  Bevel(canvas, rect, bevelOuter_);
  DrawFrame(canvas, rect, Color(), Color(), borderWidth_);
  Bevel(canvas, rect, bevelInner_);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(rect);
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
