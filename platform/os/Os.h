// The OS calls that the program makes by their classic names; each goes to the current backend.
#pragma once

#include "platform/core/Types.h"

// Plays a tone and returns when it has ended; the result is always true.
bool Beep(int frequency, int durationMs);
void Sleep(int ms);
// The system has asked the program to end; from then on Beep and Sleep return at once.
bool EndRequested();
// Modal message box owned by the application; text and caption in 1251. The backend's own box
// where it has one and it fits the screen, else the fallback below.
int MessageBoxA(const AnsiString& text, const AnsiString& caption, unsigned flags);
// The box that MessageBoxA shows where the backend has none of the system's: the widgets install
// theirs (TMessageDialog::Install). Without a fallback such a call shows nothing and returns 0.
using MessageBoxFallback = int (*)(const AnsiString& text, const AnsiString& caption, unsigned flags);
void SetMessageBoxFallback(MessageBoxFallback fallback);
TPoint GetCursorPos();
// The clipboard's text in 1251 (empty when it holds none), and a new text for it.
AnsiString GetClipboardText();
void SetClipboardText(const AnsiString& text);