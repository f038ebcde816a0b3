// The beep pattern of an alarm, read afresh from the beeper's controls on every call.
#include "app/AlarmBeeper.h"

#include <algorithm>
#include <cstdint>

#include "app/EditDefaults.h"
#include "app/TimerForm.h"
#include "platform/os/Os.h"

void SoundAlarm() {
  if (!MainForm->GetChecked(ViewItem::XPCheckBox1)) return;
  const std::int32_t repeats = MainForm->IntegerOrRepair(ViewItem::XPEdit1, kDefaultRepeats);
  const std::int32_t frequency = MainForm->IntegerOrRepair(ViewItem::XPEdit2, kDefaultFrequency);
  // A negative duration plays and pauses as 0, so that it never blocks longer than 0 would.
  const std::int32_t duration = std::max(MainForm->IntegerOrRepair(ViewItem::XPEdit3, kDefaultDuration), std::int32_t{0});
  if (repeats <= 0) return;
  // Two thirds of the duration, rounded; the fraction is never a half, so there is no tie.
  const auto pause = static_cast<int>((2 * std::int64_t{duration} + 1) / 3);
  // Beep and Sleep return at once once the program is asked to end, but a pattern of two billion
  // repeats would still take half a minute to walk.
  for (std::int32_t i = 0; i < repeats && !EndRequested(); ++i) {
    Beep(frequency, duration);
    Sleep(pause);
  }
}
