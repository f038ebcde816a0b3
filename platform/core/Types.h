// Basic value types shared by every layer: text, colours, geometry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Single-byte text in the Windows Cyrillic code page (1251).
using AnsiString = std::string;

// Names (of components, resources, window classes, font families) match without regard to the
// case of ASCII letters; every other byte must be the same. AnsiSameText also folds Cyrillic.
AnsiString LowerCase(std::string_view name);
bool SameText(std::string_view a, std::string_view b);

// 0x00BBGGRR, or a system colour with the high byte 0xFF.
using TColor = std::int32_t;

constexpr TColor clBlack = 0;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000Eu);
constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010u);
constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014u);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018u);
constexpr TColor clInfoText = static_cast<TColor>(0xFF000017u);

// Resolves a system colour to its 0x00BBGGRR value (the classic Windows defaults).
std::uint32_t ColorToRGB(TColor color);

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  bool Encloses(const TRect& r) const { return r.Left >= Left && r.Top >= Top && r.Right <= Right && r.Bottom <= Bottom; }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TRect Intersect(const TRect& o) const;
  TRect Union(const TRect& o) const;  // bounding box; an empty side is ignored
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Mouse buttons and the shift state that input carries.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = std::uint32_t;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;

// Virtual-key codes, as the classic platform numbers them.
constexpr std::uint16_t VK_BACK = 8;
constexpr std::uint16_t VK_TAB = 9;
constexpr std::uint16_t VK_RETURN = 13;
constexpr std::uint16_t VK_SHIFT = 16;
constexpr std::uint16_t VK_CONTROL = 17;
constexpr std::uint16_t VK_MENU = 18;
constexpr std::uint16_t VK_ESCAPE = 27;
constexpr std::uint16_t VK_SPACE = 32;
constexpr std::uint16_t VK_END = 35;
constexpr std::uint16_t VK_HOME = 36;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_INSERT = 45;
constexpr std::uint16_t VK_DELETE = 46;
// Letters and digits are their upper-case ASCII codes ('A' is 65, '0' is 48).

// Message box flags and answers.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr int IDOK = 1;

// What a form does once it has been allowed to close.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
