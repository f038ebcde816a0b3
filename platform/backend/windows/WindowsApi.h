// <windows.h> for the Windows folders (windows/, gdi/, win32/). The class library gives some of the API's names
// (VK_BACK, MB_OK, WM_PAINT, ...) constants of its own, which the API's macros would turn into
// numbers: its headers come first. Function-name macros that clash with the library's own names
// (MessageBox, FindResource, ...) are removed, and the API's MulDiv, which has the signature of
// the library's own, is declared under another name. Text reaches the system through the wide
// (UTF-16) API only.
#pragma once

#include "platform/os/Messages.h"
#include "platform/core/Types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#define MulDiv WindowsMulDiv
#include <windows.h>
#undef MulDiv

#undef MessageBox
#undef FindResource
#undef CreateWindow
#undef DrawText
#undef GetObject
#undef LoadIcon
#undef LoadCursor

// High-resolution waitable timers (Windows 10, 1803), newer than these headers.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif
