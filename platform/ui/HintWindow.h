// The tooltip that shows a control's hint: a small window of its own that never takes the focus.
#pragma once

#include <memory>

#include "platform/os/Backend.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"

class THintWindow {
 public:
  THintWindow();
  ~THintWindow();
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  TFont& Font() { return canvas_.Font(); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }

  // The window rectangle, at (0, 0), that the hint needs; lines break at maxWidth.
  TRect CalcHintRect(int maxWidth, const AnsiString& hint);
  // Shows the hint in a window at the given screen rectangle.
  void ActivateHint(const TRect& screenRect, const AnsiString& hint);
  // Hides the window.
  void ReleaseHandle();

  bool Showing() const { return showing_; }
  const AnsiString& Caption() const { return caption_; }
  NativeWindow* Window() const { return window_.get(); }
  const TSurface& Surface() const { return surface_; }  // the screen's pixels

 private:
  void Paint();

  TColor color_ = clInfoBk;
  TCanvas canvas_;
  TPoint size_;  // units
  TSurface surface_;
  std::unique_ptr<NativeWindow> window_;
  AnsiString caption_;
  bool showing_ = false;
};
