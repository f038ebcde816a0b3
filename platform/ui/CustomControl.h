// A windowed control that paints itself: a canvas on its own pixels and a Paint to override.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/WinControl.h"

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  // Bound to the control's pixels each time it is asked for, so it may be drawn on at any time;
  // raises EInvalidOperation when the control has no parent.
  TCanvas& Canvas() { return PreparedCanvas(); }

  void WndProc(TMessage& Message) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};
