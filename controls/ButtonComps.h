// A flat push button without a window of its own: a filled rectangle, a one-line caption and a
// border of nested one-pixel frames. Hover and press are shown by drawing at once, outside the
// paint cycle, and the button keeps no record of which look is on screen.
#pragma once

#include "platform/forms/FormClasses.h"
#include "platform/ui/GraphicControl.h"

class TSelButton : public TGraphicControl {
 public:
  explicit TSelButton(TComponent* AOwner);

  // Placed on a parent, the button takes its component name as caption.
  void SetParent(TWinControl* AParent) override;

  // Caption, Color, Enabled, OnClick, OnMouseDown and OnMouseUp are the button's own and hide
  // the control's members of the same names. The control itself stays enabled, so that mouse
  // input, capture, OnMouseMove and hints reach a button whose Enabled is false.

  // The setters of Caption, Color, ColorBorder, Alignment and BorderWidth store the value and
  // then draw the normal look at once; without a parent the drawing raises EInvalidOperation.
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TColor ColorBorder() const { return colorBorder_; }
  void SetColorBorder(TColor value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // The number of border frames; 0 or less draws none.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);

  // These only store: the next hover or pressed look uses them.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  TColor ColorOverCaption() const { return colorOverCaption_; }
  void SetColorOverCaption(TColor value) { colorOverCaption_ = value; }
  TColor ColorOver() const { return colorOver_; }
  void SetColorOver(TColor value) { colorOver_ = value; }
  TColor ColorDown() const { return colorDown_; }
  void SetColorDown(TColor value) { colorDown_ = value; }

  // Left button only, and only while Enabled.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  // A completed click while Enabled.
  TNotifyEvent OnClick;
  // Raised after the look for the pointer entering or leaving has been drawn, whatever Enabled is.
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void WndProc(TMessage& Message) override;
  // A push button named by its hint (its caption is a glyph or blank); Press (and Toggle, for a
  // form that makes it a toggle) clicks while Enabled.
  bool DescribeAccess(AccessNode& node) const override;
  bool AccessAct(AccessAction action, const AnsiString& text) override;

 protected:
  void Paint() override;
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  enum class Look { Normal, Hover, Pressed };
  // assignFont: only Paint gives the canvas the button's font; every other drawing keeps the
  // font that the last Paint set and changes at most its colour.
  void DrawLook(Look look, bool assignFont);

  AnsiString caption_;
  TColor color_ = 0;
  TColor colorBorder_ = 0;
  TColor colorOverCaption_ = 0;
  TColor colorOver_ = 0;
  TColor colorDown_ = 0;
  bool enabled_ = false;
  TAlignment alignment_ = taLeftJustify;
  int borderWidth_ = 0;
};

// Lets a form description create TSelButton and write its properties, its own Caption, Color,
// Enabled and events among them (the platform's classes must be registered too).
void RegisterButtonComps(FormClasses& classes);
