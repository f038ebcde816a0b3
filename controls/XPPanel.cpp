#include "controls/XPPanel.h"

#include <algorithm>

#include "controls/Palette.h"

TXPPanel::TXPPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // Not opaque: an invalidation erases the background before Paint runs.
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks |
                  csReplicatable);
  SetHeight(41);
  SetWidth(185);
  borderColor_ = kFrameGrey;
  borderWidth_ = kThinLine;
  captionAlignment_ = caCenter;
  captionOffset_ = 10;
  cornersOffset_ = 10;
  // Writing the colour cuts the parent-font link; the parent-colour link stays.
  Font().SetColor(kPanelCaptionBlue);
}

void TXPPanel::SetBorderColor(TColor value) {
  borderColor_ = value;
  Invalidate();
}

void TXPPanel::SetBorderWidth(int value) {
  borderWidth_ = std::clamp(value, kThinLine, kPanelBorderMost);
  Invalidate();
}

void TXPPanel::SetCaptionAlignment(TCaptionAlignment value) {
  captionAlignment_ = value;
  Invalidate();
}

void TXPPanel::SetCaptionOffset(int value) {
  captionOffset_ = std::clamp(value, 1, 30);
  Invalidate();
}

void TXPPanel::SetCornersOffset(int value) {
  cornersOffset_ = std::clamp(value, 1, 30);
  Invalidate();
}

void TXPPanel::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGCHAR:
      // The panel's own accelerator ends the search without doing anything more.
      if (IsAccel(static_cast<unsigned>(Message.WParam), Caption())) {
        Message.Result = 1;
        return;
      }
      TCustomControl::WndProc(Message);
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      return;
    case CM_MOUSEENTER:
      CallEvent(OnMouseEnter, this);
      return;
    case CM_MOUSELEAVE:
      CallEvent(OnMouseLeave, this);
      return;
    case WM_SIZE: {
      auto alive = AliveToken();
      TCustomControl::WndProc(Message);
      // The outline and the caption depend on the size.
      if (!alive.expired()) Invalidate();
      return;
    }
    default:
      TCustomControl::WndProc(Message);
      return;
  }
}

void TXPPanel::Paint() {
  const int w = Width();
  const int h = Height();
  const int bw = borderWidth_;
  const int co = captionOffset_;
  TRect r{bw + co, bw + co, w - bw - co, h - bw - co};

  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.FillRect({0, 0, w, h});
  canvas.Pen().SetColor(borderColor_);
  canvas.Pen().SetWidth(bw);
  canvas.Font().Assign(Font());
  canvas.Brush().SetColor(Color());
  // Negative whenever CornersOffset is not below BorderWidth; the canvas draws |e| by |e|.
  const int e = bw - cornersOffset_ - 1;
  canvas.RoundRect(0, 0, w, h, e, e);

  // One line high and centred on the whole panel; the offsets only limit it left and right.
  const int th = canvas.TextHeight("W");
  r.Top = (r.Top + r.Bottom - th) / 2;
  r.Bottom = r.Top + th;
  unsigned format = DT_LEFT;
  if (captionAlignment_ == caRight) format = DT_RIGHT;
  else if (captionAlignment_ == caCenter) format = DT_CENTER;
  canvas.DrawText(Caption(), r, format);
}

void RegisterXPPanel(FormClasses& classes) {
  static const FormEnum<TCaptionAlignment> kAlignments{{"caLeft", caLeft}, {"caRight", caRight}, {"caCenter", caCenter}};
  classes.Creatable<TXPPanel>("TXPPanel", "TCustomControl")
      .Int("BorderColor", &TXPPanel::SetBorderColor, "TColor")
      .Int("BorderWidth", &TXPPanel::SetBorderWidth)
      .Enum("CaptionAlignment", &TXPPanel::SetCaptionAlignment, kAlignments)
      .Int("CaptionOffset", &TXPPanel::SetCaptionOffset)
      .Int("CornersOffset", &TXPPanel::SetCornersOffset)
      .Event("OnMouseEnter", &TXPPanel::OnMouseEnter)
      .Event("OnMouseLeave", &TXPPanel::OnMouseLeave);
}
