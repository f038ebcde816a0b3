// A single-line edit box with a flat frame of 1 to 3 coloured rings, a second set of border
// colour and width for the disabled state, and a height that follows its font.
#pragma once

#include <algorithm>
#include <cstdint>

#include "controls/Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/forms/FormClasses.h"
#include "platform/ui/WinControl.h"

enum TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };

class TXPEdit : public TWinControl {
 public:
  explicit TXPEdit(TComponent* AOwner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TColor EnabledBorderColor() const { return enabledBorderColor_; }
  void SetEnabledBorderColor(TColor value);
  TColor DisabledBorderColor() const { return disabledBorderColor_; }
  void SetDisabledBorderColor(TColor value);
  int EnabledBorderWidth() const { return enabledBorderWidth_; }
  void SetEnabledBorderWidth(int value);
  int DisabledBorderWidth() const { return disabledBorderWidth_; }
  void SetDisabledBorderWidth(int value);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);

  virtual void ApplyMaxLength(int limit);
  virtual int GetSelLength();
  virtual int GetSelStart();
  virtual AnsiString GetSelText();
  virtual void SetSelLength(int length);
  virtual void SetSelStart(int position);
  virtual void Clear();
  // Copies at most size - 1 selected characters and a terminating zero; returns how many.
  virtual int GetSelTextBuf(char* buffer, int size);
  bool GetModified();
  void SetModified(bool value);
  void SelectAll();
  void AdjustHeight();
  void ReleaseFixedHeight();

  // An edit box whose value is its text; the form names it (from its caption's label).
  bool DescribeAccess(AccessNode& node) const override;
  bool AccessAct(AccessAction action, const AnsiString& text) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change();
  void WndProc(TMessage& Message) override;

 private:
  bool SingleLine();
  void PaintFrame();
  static int ClampWidth(int value) { return std::clamp(value, kThinLine, kEditRingsMost); }

  bool autoSize_ = true;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  bool readOnly_ = false;
  TEditCharCase charCase_ = ecNormal;
  bool creating_ = false;
  bool savedModified_ = false;
  TColor enabledBorderColor_ = kEditFrameBlue;
  TColor disabledBorderColor_ = kFrameGrey;
  int enabledBorderWidth_ = kThinLine;
  int disabledBorderWidth_ = kThinLine;
};

// Makes TXPEdit known to form descriptions.
void RegisterXPEdit(FormClasses& classes);
