// What the system or the user asks of a running program, for the tests under Wine:
//   system_request end-session TITLE      the session ends: WM_QUERYENDSESSION, then WM_ENDSESSION
//                                         to the top-level window named TITLE
//   system_request double-click-time MS   the user's double-click time, until the wineserver ends
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"end-session") == 0) {
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window) {
      std::fprintf(stderr, "system_request: no window of that name\n");
      return 1;
    }
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer);
    std::printf("query answered %d\n", static_cast<int>(answer));
    std::fflush(stdout);
    // The session ends when the program returns from this, or when it is gone.
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &answer);
    return 0;
  }
  if (argc == 3 && std::wcscmp(argv[1], L"double-click-time") == 0) {
    // Not written to the registry: it lasts as long as the wineserver.
    return SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, static_cast<UINT>(std::wcstol(argv[2], nullptr, 10)), nullptr,
                                 0)
               ? 0
               : 1;
  }
  std::fprintf(stderr, "usage: system_request end-session TITLE | double-click-time MS\n");
  return 2;
}
