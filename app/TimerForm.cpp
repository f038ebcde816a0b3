/*
 * Holds the window pointer and the edit-box read that writes its fallback into the box.
 */
#include "app/TimerForm.h"

#include "platform/text/IntText.h"

TimerForm* MainForm = nullptr;

std::int32_t TimerForm::IntegerOrRepair(ViewItem edit, std::int32_t fallback) {
  std::int32_t value = 0;
  if (TryStrToInt(GetText(edit), value)) return value;
  SetText(edit, IntToStr(fallback));
  return fallback;
}
