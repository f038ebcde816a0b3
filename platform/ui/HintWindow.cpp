/*
 * Measures, shows and paints a hint in a borrowed-focus-free popup window. A caller takes the size
 * from CalcHintRect, moves it to its place on the screen and hands it to ActivateHint, which
 * creates the native window on first use and keeps it; ReleaseHandle only hides it.
 */
#include "platform/ui/HintWindow.h"

namespace {

// A frame one unit wide, then padding around the text.
constexpr int PadX = 4;
constexpr int PadY = 2;

}  // namespace

THintWindow::THintWindow() { canvas_.Font().SetColor(clInfoText); }

THintWindow::~THintWindow() { canvas_.Unbind(); }

TRect THintWindow::CalcHintRect(int maxWidth, const AnsiString& hint) {
  // The height can start at 0: DT_CALCRECT draws nothing and sets the rectangle to the wrapped
  // text. Text of 100 by 13 gives a window of 108 by 17.
  TRect text{0, 0, maxWidth, 0};
  canvas_.DrawText(hint, text, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  return {0, 0, text.Width() + 2 * PadX, text.Height() + 2 * PadY};
}

void THintWindow::ActivateHint(const TRect& screenRect, const AnsiString& hint) {
  caption_ = hint;
  size_ = {screenRect.Width(), screenRect.Height()};
  if (!window_) {
    WindowOptions options;
    options.Bounds = screenRect;
    options.StayOnTop = true;
    options.Tooltip = true;
    window_ = CurrentBackend().CreateNativeWindow(options);
  }
  window_->SetBounds(screenRect);
  // The surface is in pixels while size_ stays in units.
  surface_ = TSurface(window_->Scale().Map(size_.X), window_->Scale().Map(size_.Y));
  Paint();
  window_->SetVisible(true);
  window_->Present(surface_, {0, 0, surface_.Width(), surface_.Height()});
  showing_ = true;
}

void THintWindow::ReleaseHandle() {
  if (window_ && showing_) window_->SetVisible(false);
  showing_ = false;
}

void THintWindow::Paint() {
  TRect all{0, 0, size_.X, size_.Y};
  canvas_.Bind(&surface_, {0, 0}, all, window_->Scale());
  canvas_.Brush().SetStyle(bsSolid);
  canvas_.Brush().SetColor(color_);
  canvas_.FillRect(all);
  canvas_.Brush().SetColor(clBlack);
  canvas_.FrameRect(all);
  canvas_.Brush().SetStyle(bsClear);
  TRect text{PadX, PadY, all.Right - PadX, all.Bottom - PadY};
  canvas_.DrawText(caption_, text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  canvas_.Unbind();
}
