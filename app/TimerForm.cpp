#include "app/TimerForm.h"

#include "app/CountdownSlots.h"
#include "platform/IntText.h"

TimerForm* MainForm = nullptr;

std::int32_t TimerForm::IntegerOrRepair(ViewItem edit, std::int32_t fallback) {
  std::int32_t value = 0;
  if (TryStrToInt(GetText(edit), value)) return value;
  SetText(edit, IntToStr(fallback));
  return fallback;
}

void TimerForm::SpeedButton1Click(TObject*) { ToggleSlot(1); }
void TimerForm::SpeedButton2Click(TObject*) { ToggleSlot(2); }
void TimerForm::SpeedButton3Click(TObject*) { ToggleSlot(3); }
void TimerForm::SpeedButton4Click(TObject*) { ToggleSlot(4); }
void TimerForm::MainTimerTimer(TObject*) { TickSlots(); }
void TimerForm::PauseButtonClick(TObject*) { TogglePause(); }
