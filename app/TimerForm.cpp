#include "app/TimerForm.h"

#include "app/CountdownSlots.h"

TimerForm* MainForm = nullptr;

void TimerForm::SpeedButton1Click(TObject*) { ToggleSlot(1); }
void TimerForm::SpeedButton2Click(TObject*) { ToggleSlot(2); }
void TimerForm::SpeedButton3Click(TObject*) { ToggleSlot(3); }
void TimerForm::SpeedButton4Click(TObject*) { ToggleSlot(4); }
void TimerForm::MainTimerTimer(TObject*) { TickSlots(); }
void TimerForm::PauseButtonClick(TObject*) { TogglePause(); }
