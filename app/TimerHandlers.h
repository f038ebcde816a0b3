// The handlers of the main window that belong to the timer logic: the four slot buttons, the
// tick, the pause button, and the window's creation and close, which load and save the settings.
// They sit above the logic and call into it; the logic reaches the window only as a TimerForm.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class TimerHandlers {
 public:
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void MainTimerTimer(TObject* Sender);
  void PauseButtonClick(TObject* Sender);
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
};
