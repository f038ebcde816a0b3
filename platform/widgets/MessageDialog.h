// The message box that the class library draws itself where the system shows none that can
// show what is asked (SDL's box draws no icon): a small always-on-top window with a caption
// bar, the error sign when asked, the text and an OK button that Enter, Space and Escape press.
#pragma once

#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"

class TSpeedButton;
class TLabel;

class TMessageDialog : public TForm {
 public:
  // Text and caption in 1251; of the flags only MB_ICONERROR counts.
  TMessageDialog(TComponent* AOwner, const AnsiString& text, const AnsiString& caption, unsigned flags);

  // Shows a box modally, centred on the main form's screen, and returns IDOK once it is answered (0
  // when the application ends first).
  static int Execute(const AnsiString& text, const AnsiString& caption, unsigned flags);
  // Makes Execute the box that MessageBoxA shows where the backend has none of the system's.
  static void Install();

  bool ShowsErrorIcon() const { return errorIcon_; }
  TSpeedButton* Button() const { return button_; }
  TLabel* TextLabel() const { return label_; }
  // Where the error sign lies, in client coordinates.
  TRect IconRect() const;

  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void Layout(const AnsiString& text);
  void Centre(std::int64_t& x, std::int64_t& y) const;
  TRect TargetScreen() const;
  void Place();

  bool errorIcon_ = false;
  TBitmap errorSign_;
  TLabel* label_ = nullptr;
  TSpeedButton* button_ = nullptr;
};
