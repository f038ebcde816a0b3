/*
 * Draws a caption and fits the label's bounds to it. Measuring and painting share DrawCaption and
 * TextFlags, so the size is worked out with the same font, wrapping and accelerator rules that are
 * drawn. Setters and messages that affect the text's size lead to AdjustBounds, which does nothing
 * while the label is loading; Loaded then makes up for it.
 */
#include "platform/widgets/Label.h"

#include "platform/ui/WinControl.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

void TLabel::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  AdjustBounds();
}

void TLabel::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  // csOpaque has to follow the flag, because a transparent label no longer fills its own
  // background in Paint.
  SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TLabel::SetLayout(TTextLayout value) {
  if (layout_ == value) return;
  layout_ = value;
  Invalidate();
}

void TLabel::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  AdjustBounds();
  // AdjustBounds does nothing when AutoSize is off, so the repaint is asked for separately.
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  if (showAccelChar_ == value) return;
  showAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

unsigned TLabel::TextFlags() const {
  unsigned flags = alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
  if (wordWrap_) flags |= DT_WORDBREAK;
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  return flags;
}

void TLabel::DrawCaption(TCanvas& canvas, TRect& rect, unsigned flags) {
  AnsiString text = Caption();
  // An empty caption still measures one line high.
  if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += ' ';
  canvas.Font().Assign(Font());
  // Measuring takes the single-draw path even when disabled, so the emboss adds nothing to the
  // size.
  if (Enabled() || (flags & DT_CALCRECT)) {
    canvas.DrawText(text, rect, flags);
    return;
  }
  // Disabled: embossed, a highlight one pixel down and right under the shadow.
  TRect shifted = rect.Offset(1, 1);
  canvas.Font().SetColor(clBtnHighlight);
  canvas.DrawText(text, shifted, flags);
  canvas.Font().SetColor(clBtnShadow);
  canvas.DrawText(text, rect, flags);
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  canvas.Brush().SetStyle(bsClear);
  TRect rect = ClientRect();
  if (layout_ != tlTop) {
    TRect measured = rect;
    DrawCaption(canvas, measured, TextFlags() | DT_CALCRECT);
    // With a client height of 40 and text 16 high, spare is 24: the top moves down 12 for tlCenter
    // and 24 for tlBottom.
    int spare = rect.Height() - measured.Height();
    rect.Top += layout_ == tlCenter ? spare / 2 : spare;
  }
  DrawCaption(canvas, rect, TextFlags());
  canvas.Brush().SetStyle(bsSolid);
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || (ComponentState() & (csLoading | csDestroying))) return;
  TCanvas measure;
  TRect rect = ClientRect();
  DrawCaption(measure, rect, TextFlags() | DT_CALCRECT);
  int left = Left();
  // Width() is still the old width here. A label at 100, 65 wide, whose text now needs 45, moves
  // to 120, and its right edge stays at 165.
  if (alignment_ == taRightJustify) left += Width() - rect.Right;
  SetBounds(left, Top(), rect.Right, rect.Bottom);
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_TEXTCHANGED:
      Invalidate();
      AdjustBounds();
      return;
    case CM_FONTCHANGED: {
      // The inherited handling may end with this label destroyed, so the token is checked before
      // the bounds are touched.
      auto alive = AliveToken();
      TGraphicControl::WndProc(Message);
      if (!alive.expired()) AdjustBounds();
      return;
    }
    case CM_DIALOGCHAR:
      if (focusControl_ && Enabled() && showAccelChar_ && IsAccel(static_cast<unsigned>(Message.WParam), Caption()) &&
          focusControl_->CanFocus()) {
        focusControl_->SetFocus();
        // A nonzero result ends a Broadcast, so later controls are not offered the same character.
        Message.Result = 1;
      }
      return;
    default:
      TGraphicControl::WndProc(Message);
      return;
  }
}

bool TLabel::DescribeAccess(AccessNode& node) const {
  node.Role = AccessRole::Label;
  const AnsiString& caption = Caption();
  if (!showAccelChar_) {
    node.Name = caption;
    return true;
  }
  // "&&" shows one '&'; a single one marks the accelerator and is not read.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The increment skips the mark and keeps what follows: "&Save" gives "Save" and "A&&B" gives
    // "A&B". A trailing '&' ends the loop before an index past the end is read.
    if (caption[i] == '&' && ++i == caption.size()) break;
    node.Name += caption[i];
  }
  return true;
}
