/*
 * Forwards the classic calls to whichever backend is current at the moment of the call; the one
 * thing kept here is the message box fallback, a plain function pointer that starts as null.
 */
#include "platform/os/Os.h"

#include "platform/os/Backend.h"

namespace {
MessageBoxFallback messageBoxFallback = nullptr;
}

bool Beep(int frequency, int durationMs) {
  CurrentBackend().Beep(frequency, durationMs);
  return true;
}

void Sleep(int ms) { CurrentBackend().Sleep(ms); }

bool EndRequested() { return CurrentBackend().EndRequested(); }

int MessageBoxA(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  Backend& backend = CurrentBackend();
  // A 0 from the system's box hands over to the fallback; with none installed that 0 is the
  // result.
  if (backend.HasNativeMessageBox())
    if (const int answer = backend.MessageBox(text, caption, flags); answer != 0 || !messageBoxFallback) return answer;
  return messageBoxFallback ? messageBoxFallback(text, caption, flags) : 0;
}

void SetMessageBoxFallback(MessageBoxFallback fallback) { messageBoxFallback = fallback; }

TPoint GetCursorPos() { return CurrentBackend().CursorPos(); }

AnsiString GetClipboardText() { return CurrentBackend().ClipboardText(); }

void SetClipboardText(const AnsiString& text) { CurrentBackend().SetClipboardText(text); }
