// A font description: face name, height, style, colour and character set, with a change event.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int RUSSIAN_CHARSET = 204;

// Sizes in points convert to pixels at this resolution.
constexpr int ScreenPixelsPerInch = 96;

class TFont : public TObject {
 public:
  TFont() = default;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name);
  // Negative: the character height (em size) in pixels; positive: the cell height.
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Charset() const { return charset_; }
  void SetCharset(int charset);

  // Copies every attribute (not the event); raises one OnChange when anything differed.
  void Assign(const TFont& other);

  // Raised after each change that altered a value, with the font as Sender.
  TNotifyEvent OnChange;

 private:
  void Changed();

  AnsiString name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
  int charset_ = DEFAULT_CHARSET;
};

// a * b / c rounded half away from zero, as the classic MulDiv does.
int MulDiv(int a, int b, int c);
