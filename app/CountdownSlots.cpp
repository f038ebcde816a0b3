// The four countdown slots. A slot's minutes and seconds live only as the texts of its two labels.
#include "app/CountdownSlots.h"

#include <array>
#include <cstdint>

#include "app/AlarmBeeper.h"
#include "app/EditDefaults.h"
#include "app/MainWindowLook.h"
#include "app/TimerForm.h"
#include "platform/text/IntText.h"

bool Running1 = false;
bool Running2 = false;
bool Running3 = false;
bool Running4 = false;

namespace {

struct Slot {
  bool& Running;
  ViewItem Tile;
  ViewItem Minutes;
  ViewItem Seconds;
};

// Slots 1 to 4.
const std::array<Slot, 4> kSlots = {{
    {Running1, ViewItem::Panel2, ViewItem::Label1, ViewItem::Label2},
    {Running2, ViewItem::Panel4, ViewItem::Label4, ViewItem::Label3},
    {Running3, ViewItem::Panel3, ViewItem::Label6, ViewItem::Label5},
    {Running4, ViewItem::Panel5, ViewItem::Label8, ViewItem::Label7},
}};

constexpr int kTickOrder[] = {3, 1, 2, 4};

// Label texts are integer texts by construction; should one not be, it counts as zero rather
// than letting an error out of a tick.
std::int32_t ValueOf(const AnsiString& text) {
  std::int32_t value = 0;
  return TryStrToInt(text, value) ? value : 0;
}

bool IsZeroText(const AnsiString& text) { return text == "00" || text == "0"; }

}  // namespace

void CheckPresetEdits() {
  MainForm->IntegerOrRepair(ViewItem::TimerMinEdit, kDefaultMinutes);
  MainForm->IntegerOrRepair(ViewItem::TimerSecEdit, kDefaultSeconds);
}

void RefreshSlotLabels() {
  for (const Slot& slot : kSlots) {
    const bool minutesShown = !IsZeroText(MainForm->GetText(slot.Minutes));
    MainForm->SetShown(slot.Minutes, minutesShown);
    MainForm->SetShown(slot.Seconds, IsZeroText(MainForm->GetText(slot.Seconds)) ? minutesShown : true);
  }
}

void ToggleSlot(int number) {
  const Slot& slot = kSlots.at(number - 1);
  CheckPresetEdits();
  slot.Running = !slot.Running;
  if (slot.Running) {
    MainForm->SetColor(slot.Tile, kRunningBlue);
    // The preset texts go in as typed; the first decrement turns them into plain decimal.
    const AnsiString minutes = MainForm->GetText(ViewItem::TimerMinEdit);
    if (ValueOf(minutes) > 0) MainForm->SetText(slot.Minutes, minutes);
    MainForm->SetText(slot.Seconds, MainForm->GetText(ViewItem::TimerSecEdit));
  } else {
    MainForm->SetText(slot.Minutes, "0");
    MainForm->SetText(slot.Seconds, "0");
    MainForm->SetShown(slot.Minutes, false);
    MainForm->SetShown(slot.Seconds, false);
  }
  MainForm->SlotToggled(number);
}

void TickSlots() {
  for (int number : kTickOrder) {
    const Slot& slot = kSlots[number - 1];
    if (!slot.Running) continue;
    const std::int32_t seconds = ValueOf(MainForm->GetText(slot.Seconds));
    if (seconds > 0) {
      MainForm->SetText(slot.Seconds, IntToStr(seconds - 1));
      continue;
    }
    const std::int32_t minutes = ValueOf(MainForm->GetText(slot.Minutes));
    if (minutes > 0) {
      MainForm->SetText(slot.Minutes, IntToStr(minutes - 1));
      MainForm->SetText(slot.Seconds, "59");
      continue;
    }
    MainForm->SetShown(slot.Minutes, false);
    MainForm->SetShown(slot.Seconds, false);
    MainForm->SetColor(slot.Tile, kRanOutOrange);
    slot.Running = false;
    MainForm->SlotRanOut(number);
    SoundAlarm();
  }
  RefreshSlotLabels();
}

void TogglePause() {
  MainForm->SetTickEnabled(!MainForm->GetTickEnabled());
  MainForm->UpdatePauseLook();
}
