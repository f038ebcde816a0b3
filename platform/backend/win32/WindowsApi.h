// <windows.h> for the Windows backend. The class library gives some of the API's names
// (VK_BACK, MB_OK, WM_PAINT, ...) constants of its own, which the API's macros would turn into
// numbers: its headers come first. Function-name macros that clash with the library's own names
// (MessageBox, FindResource, ...) are removed; the backend calls the wide functions by name.
#pragma once

#include "platform/Messages.h"
#include "platform/Types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef MessageBox
#undef FindResource
#undef CreateWindow
#undef DrawText
#undef GetObject
#undef LoadIcon
#undef LoadCursor
