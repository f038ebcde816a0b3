// A button without a window: pressed while the left button is held on it, clicked on release
// over it. A flat one shows a frame only while the pointer is over it or it is pressed; a
// transparent one lets its parent show through.
#pragma once

#include "platform/ui/GraphicControl.h"

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TButtonState State() const { return state_; }
  bool MouseInControl() const { return mouseInControl_; }

  void WndProc(TMessage& Message) override;
  // A push button named by its caption, or its hint when it has none.
  bool DescribeAccess(AccessNode& node) const override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void SetState(TButtonState state);
  void SetMouseInControl(bool value);

  bool flat_ = false;
  bool transparent_ = true;
  TButtonState state_ = bsUp;
  bool mouseInControl_ = false;
  bool dragging_ = false;
};
