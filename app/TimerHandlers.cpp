/*
 * Passes the window's events on to the timer logic, which works through MainForm, so that pointer
 * has to be set before the first event arrives, FormCreate's load included.
 */
#include "app/TimerHandlers.h"

#include "app/CountdownSlots.h"
#include "app/SettingsFile.h"

void TimerHandlers::SpeedButton1Click(TObject*) { ToggleSlot(1); }
void TimerHandlers::SpeedButton2Click(TObject*) { ToggleSlot(2); }
void TimerHandlers::SpeedButton3Click(TObject*) { ToggleSlot(3); }
void TimerHandlers::SpeedButton4Click(TObject*) { ToggleSlot(4); }
void TimerHandlers::MainTimerTimer(TObject*) { TickSlots(); }
void TimerHandlers::PauseButtonClick(TObject*) { TogglePause(); }
void TimerHandlers::FormCreate(TObject*) { LoadSettings(); }
void TimerHandlers::FormClose(TObject*, TCloseAction&) { SaveSettings(); }
