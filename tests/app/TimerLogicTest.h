// Fixture for the timer logic: a fake main window as MainForm, the headless backend for tones
// and pauses on a fake clock, and four slots that have never run.
#pragma once

#include <gtest/gtest.h>

#include "app/CountdownSlots.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/app/FakeTimerForm.h"

constexpr TColor kTileBlue = 15247987;
constexpr TColor kExpiredOrange = 5614335;

// The members of each slot, in slot order 1 to 4.
struct SlotParts {
  // Points at the program's own global flag, so tests read and reset the very state that the click
  // and tick code uses.
  bool* Running;
  ViewItem Tile;
  ViewItem Minutes;
  ViewItem Seconds;
};

// Indexed by slot - 1. The form's numbering does not follow the slots: slot 2 is on Panel4 and
// slot 3 on Panel3, and from slot 2 on the minutes label has the higher number of its pair.
inline const SlotParts kSlotParts[4] = {
    {&Running1, ViewItem::Panel2, ViewItem::Label1, ViewItem::Label2},
    {&Running2, ViewItem::Panel4, ViewItem::Label4, ViewItem::Label3},
    {&Running3, ViewItem::Panel3, ViewItem::Label6, ViewItem::Label5},
    {&Running4, ViewItem::Panel5, ViewItem::Label8, ViewItem::Label7},
};

class TimerLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentBackend(&backend);
    MainForm = &view;
    // The flags are globals that outlive a test, so one left running would make the first click
    // here a stop instead of a start.
    for (const SlotParts& slot : kSlotParts) *slot.Running = false;
  }
  void TearDown() override {
    // MainForm points at the fixture's own view, which is destroyed after this.
    MainForm = nullptr;
    for (const SlotParts& slot : kSlotParts) *slot.Running = false;
  }

  // Calls the form's click handler directly, with no sender. A slot outside 1 to 4 fails the test.
  void Click(int slot) {
    switch (slot) {
      case 1: view.SpeedButton1Click(nullptr); break;
      case 2: view.SpeedButton2Click(nullptr); break;
      case 3: view.SpeedButton3Click(nullptr); break;
      case 4: view.SpeedButton4Click(nullptr); break;
      default: FAIL() << "no slot " << slot;
    }
  }
  void SetPreset(const AnsiString& minutes, const AnsiString& seconds) {
    view.Texts[ViewItem::TimerMinEdit] = minutes;
    view.Texts[ViewItem::TimerSecEdit] = seconds;
  }
  // These readers take slots 1 to 4 and look up the form's current state, so a call after a tick
  // sees that tick's result.
  AnsiString MinutesText(int slot) const { return view.Texts.at(kSlotParts[slot - 1].Minutes); }
  AnsiString SecondsText(int slot) const { return view.Texts.at(kSlotParts[slot - 1].Seconds); }
  bool MinutesShown(int slot) const { return view.Shown.at(kSlotParts[slot - 1].Minutes); }
  bool SecondsShown(int slot) const { return view.Shown.at(kSlotParts[slot - 1].Seconds); }
  TColor TileColor(int slot) const { return view.Colors.at(kSlotParts[slot - 1].Tile); }
  bool Running(int slot) const { return *kSlotParts[slot - 1].Running; }

  HeadlessBackend backend;
  FakeTimerForm view;
};
