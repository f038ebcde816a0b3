// A windowed, focusable check box drawn entirely from small bitmaps: three states, the box at the
// left or right edge with the caption beside it, toggled by a left click or the Space key.
#pragma once

#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/CustomControl.h"
#include "platform/forms/FormClasses.h"

enum TXPCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };
enum TXPCheckBoxAlign : std::uint8_t { taLeft, taRight };

class TXPCheckBox : public TCustomControl {
 public:
  // Raises EResNotFound when one of the box bitmaps is missing from the module.
  explicit TXPCheckBox(TComponent* AOwner);
  ~TXPCheckBox() override;

  TXPCheckBoxAlign Alignment() const { return alignment_; }
  void SetAlignment(TXPCheckBoxAlign value);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  TXPCheckBoxState State() const { return state_; }
  // A new value redraws the box at once and raises OnClick.
  void SetState(TXPCheckBoxState value);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }

  // Advances State by one click; called on every completed press.
  virtual void Toggle();

  void WndProc(TMessage& Message) override;
  // A check box named by its caption; Toggle advances it as a click does.
  bool DescribeAccess(AccessNode& node) const override;
  bool AccessAct(AccessAction action, const AnsiString& text) override;

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
  void KeyUp(std::uint16_t& Key, TShiftState Shift) override;

  // The focus rectangle for the caption in the canvas's current font; Rect comes in as the
  // client rectangle and keeps it when no rule applies. The result may be inverted.
  void GetFocusRect(TRect& Rect);

 private:
  class PaintBlocker;

  void DrawBoxAt(int x, int y, TXPCheckBoxState state, bool enabled, bool hover, bool pressed);
  void DrawBox();
  TPoint BoxPosition() const;

  TBitmap bmpUnpress_;
  TBitmap bmpPress_;
  TBitmap bmpBorder_;
  TBitmap bmpFlag_;
  TBitmap bmpGrayed_;
  TBitmap bmpDisabled_;
  TBitmap bmpDisFlag_;
  TBitmap bmpDisGrayed_;
  bool mouseOver_ = false;
  bool pressed_ = false;  // a press with the left button or Space is in progress
  TXPCheckBoxAlign alignment_ = taLeft;
  bool allowGrayed_ = false;
  TXPCheckBoxState state_ = cbUnchecked;
  bool paintAllowed_ = true;  // false while a key press or release is being handled
};

// Lets a form description create TXPCheckBox and write the properties it adds (the platform's
// classes must be registered too).
void RegisterXPCheckBox(FormClasses& classes);
