// A container with a flat look: one fill colour, a rounded outline of settable colour and width,
// and an optional one-line caption placed left, right or centred.
#pragma once

#include <cstdint>

#include "platform/ui/CustomControl.h"
#include "platform/forms/FormClasses.h"

enum TCaptionAlignment : std::uint8_t { caLeft, caRight, caCenter };

class TXPPanel : public TCustomControl {
 public:
  explicit TXPPanel(TComponent* AOwner);

  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value);
  // Kept within 1..10.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  TCaptionAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TCaptionAlignment value);
  // Kept within 1..30.
  int CaptionOffset() const { return captionOffset_; }
  void SetCaptionOffset(int value);
  // Kept within 1..30.
  int CornersOffset() const { return cornersOffset_; }
  void SetCornersOffset(int value);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;

 private:
  TColor borderColor_ = 0;
  int borderWidth_ = 0;
  TCaptionAlignment captionAlignment_ = caLeft;
  int captionOffset_ = 0;
  int cornersOffset_ = 0;
};

// Lets a form description create TXPPanel and write the properties it adds (the platform's
// classes must be registered too).
void RegisterXPPanel(FormClasses& classes);
