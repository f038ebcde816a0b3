#include "platform/os/Os.h"

#include "platform/os/Backend.h"
#include "platform/ui/Control.h"
#include "platform/widgets/MessageDialog.h"

bool Beep(int frequency, int durationMs) {
  CurrentBackend().Beep(frequency, durationMs);
  return true;
}

void Sleep(int ms) { CurrentBackend().Sleep(ms); }

bool EndRequested() { return CurrentBackend().EndRequested(); }

int MessageBoxA(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  if (int answer = CurrentBackend().MessageBox(text, caption, flags)) return answer;
  return TMessageDialog::Execute(text, caption, flags);
}

TPoint GetCursorPos() { return CurrentBackend().CursorPos(); }

AnsiString GetClipboardText() { return CurrentBackend().ClipboardText(); }

void SetClipboardText(const AnsiString& text) { CurrentBackend().SetClipboardText(text); }

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  return true;
}
