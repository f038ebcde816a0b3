// The yardstick of bench/windows.sh: Zorvik's compact window (a 117 x 83 pop-up at 189, 170,
// kept on top) with a one-second timer that repaints it, through the Win32 API alone.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // The whole client area becomes due for painting; FALSE skips the erase, since WM_PAINT
      // fills every due pixel itself.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint also marks the area as painted; without it the system would keep sending
      // WM_PAINT.
      HDC dc = BeginPaint(window, &paint);
      HBRUSH fill = CreateSolidBrush(RGB(0xA6, 0xCA, 0xF0));
      FillRect(dc, &paint.rcPaint, fill);
      // Each paint makes its own brush, so it is freed here or every tick would leak a GDI object.
      DeleteObject(fill);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.lpszClassName = L"ZorvikMinimal";
  if (!RegisterClassW(&windowClass)) return 1;
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"ZorvikMinimal", L"Minimal", WS_POPUP, 189, 170, 117, 83,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  // With no callback, the timer's ticks arrive as WM_TIMER through the loop below, one per 1000
  // ms.
  SetTimer(window, 1, 1000, nullptr);
  MSG message;
  // Ends on WM_QUIT (0) and also on an error (-1), which a plain truth test would take for a
  // message.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
