/*
 * Serves classic system calls through CurrentBackend, which throws when no backend is set;
 * releasing the capture goes through SetCaptureControl instead.
 */
#include "platform/Os.h"

#include "platform/Backend.h"
#include "platform/Control.h"
#include "platform/MessageDialog.h"

bool Beep(int frequency, int durationMs) {
  CurrentBackend().Beep(frequency, durationMs);
  return true;
}

void Sleep(int ms) { CurrentBackend().Sleep(ms); }

int MessageBoxA(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  // A backend answer of 0 falls through to the program's own dialog, TMessageDialog.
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
