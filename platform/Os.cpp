#include "platform/Os.h"

#include "platform/Backend.h"
#include "platform/Control.h"

bool Beep(int frequency, int durationMs) {
  CurrentBackend().Beep(frequency, durationMs);
  return true;
}

void Sleep(int ms) { CurrentBackend().Sleep(ms); }

int MessageBoxA(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  return CurrentBackend().MessageBox(text, caption, flags);
}

TPoint GetCursorPos() { return CurrentBackend().CursorPos(); }

AnsiString GetClipboardText() { return CurrentBackend().ClipboardText(); }

void SetClipboardText(const AnsiString& text) { CurrentBackend().SetClipboardText(text); }

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  return true;
}
