// A shown form that holds one TXPCheckBox, with the input, pixel and event-log helpers that its
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/XPCheckBox.h"
#include "platform/graphics/Surface.h"
#include "tests/support/HeadlessApp.h"

using EventLog = std::vector<std::string>;

// The box as the description composes it from the bitmaps' own pixels, 13 by 13.
TSurface ExpectedBox(TXPCheckBoxState state, bool enabled, bool hover, bool pressed);

// Equal sizes and pixels; otherwise says where the first difference lies.
::testing::AssertionResult SamePixels(const TSurface& actual, const TSurface& expected);

// A copy of part of a surface; pixels outside it come out black.
TSurface Crop(const TSurface& surface, const TRect& area);

// Writes `part` into `surface` with its top-left corner at `at`, clipped to the surface.
void Paste(TSurface& surface, const TSurface& part, TPoint at);

class CheckBoxFixture : public ::testing::Test {
 protected:
  static constexpr TColor kFormColor = clSkyBlue;
  static constexpr TPoint kPlace{20, 10};  // the check box's place on the form

  CheckBoxFixture();
  void TearDown() override;

  void Run() { app.App().ProcessMessages(); }
  // Pointer input at the check box's own coordinates; each call also runs the loop.
  void MoveTo(int x, int y);
  void MoveOff();  // to a free spot of the form
  void Press(int x, int y, TMouseButton button = mbLeft);
  void Release(int x, int y, TMouseButton button = mbLeft);
  void KeyDown(std::uint16_t key, TShiftState shift = 0);
  void KeyUp(std::uint16_t key, TShiftState shift = 0);
  void Type(char c);

  // Where the box lies in the check box's coordinates.
  TPoint BoxAt() const;
  // What the screen shows of the check box's area (in its own coordinates), or of its box.
  TSurface Shown(const TRect& area) const;
  TSurface ShownBox() const;
  TSurface ShownControl() const { return Shown(box->ClientRect()); }
  // The same from the form's surface, which is drawn at once, before anything is presented.
  TSurface DrawnBox() const;

  // Assigns every event of the check box to a handler that writes into `log`.
  void RecordEvents();

  HeadlessApp app;
  TForm* form = nullptr;
  TXPCheckBox* box = nullptr;
  HeadlessWindow* window = nullptr;
  EventLog log;
};
