// A text-entry field on the headless backend with the main window's edit font and a text area
// of 46 x 17 pixels at (2, 2), focused, counting its change notifications.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/os/Backend.h"
#include "platform/widgets/TextEntry.h"
#include "platform/backend/headless/HeadlessBackend.h"

class TextEntryTest : public ::testing::Test {
 protected:
  TextEntryTest() {
    SetCurrentBackend(&backend);
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetStyle(fsBold);
    entry.SetFont(font);
    entry.SetArea({2, 2, 48, 19});
    entry.SetFocused(true);
    entry.OnChange = [this] { ++changes; };
    entry.OnInvalidate = [this](const TRect& r) { invalidated.push_back(r); };
    entry.OnCaretMoved = [this] { ++caretMoves; };
  }

  void Type(const AnsiString& text) {
    for (char c : text) entry.TypeChar(c);
  }
  bool Key(std::uint16_t key, TShiftState shift = 0) { return entry.KeyDown(key, shift); }
  // Sets a text and forgets the change that it made.
  void Start(const AnsiString& text) {
    entry.SetText(text);
    changes = 0;
    invalidated.clear();
    caretMoves = 0;
  }
  // The host x of the middle of character i.
  int MiddleOf(int i) const { return (entry.PositionX(i) + entry.PositionX(i + 1)) / 2; }

  HeadlessBackend backend;
  TextEntry entry;
  int changes = 0;
  int caretMoves = 0;
  std::vector<TRect> invalidated;
};
