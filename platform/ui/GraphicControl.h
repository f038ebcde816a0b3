// A control without a window of its own: it draws on its parent's surface, in the paint cycle
// through Paint or at any other time through its canvas, clipped to its bounds.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Control.h"

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  // Bound to the control's pixels each time it is asked for; raises EInvalidOperation
  // "Control '<Name>' has no parent window" when the control has no parent.
  TCanvas& Canvas() { return PreparedCanvas(); }

  void WndProc(TMessage& Message) override;

 protected:
  virtual void Paint() {}

 private:
  TCanvas canvas_;
};
