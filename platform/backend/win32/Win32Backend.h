// The Windows backend: the Win32 API directly.
// Implemented:
//   windows: WS_POPUP, kept on top; tooltips that take no focus
//   input: mouse (double clicks with the square of each window's dpi), keys, typed text (UTF-16
//     to 1251)
//   presentation: WM_PAINT from the retained pixels, surfaces at the monitor's resolution
//   window move: the system's move loop
//   pointer shapes, clipboard
//   message box: the system's (MessageBoxW), moved onto the screen, or left to the program's own
//     box when larger than the screen
//   tones: Beep; pauses
//   wait: a waitable timer at the deadline
//   end requests: WM_QUIT and the session's end as one Quit event
//   screen readers: UI Automation (WM_GETOBJECT, the Uia* classes), whose clients' actions run
//     between two events, where a click's would
//   screens and scales: the monitors, each at its own dpi (GetDpiForMonitor), per-monitor
//     awareness (the manifest), WM_DPICHANGED taken with the system's rectangle and passed on as
//     ScaleChanged
//   from os/BackendBase: the window list, the event queue (a freed window takes its events with
//     it), the text engine's lifetime, the screen layout, the one Quit per request
// Not implemented:
//   signals: Windows has none to take
//   text: gdi/ draws it; files: windows/Win32FileSystem.cpp
// The system's own modal loops (the window move, the window menu) run on a fiber of their own, so
// that the program's loop, its timers and its painting go on meanwhile; the message box's loop,
// which the program waits for, serves its due timers and repaints. An alarm's tones and pauses
// look at the system's requests to end, on a third fiber.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/BackendBase.h"

class Win32Window;
struct HWND__;

class Win32Backend : public BackendBase<Win32Window> {
 public:
  static constexpr const wchar_t* kWindowClass = L"ZorvikWindow";

  // Raises Exception when the window class cannot be registered.
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::int64_t NowMs() override;
  std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) override;
  bool WaitEvent(InputEvent& event, std::int64_t deadline) override;
  void SetCapture(NativeWindow* window) override;
  void SetPointerShape(PointerShape shape) override;
  bool HasNativeMessageBox() const override { return true; }
  int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) override;
  AnsiString ClipboardText() override;
  void SetClipboardText(const AnsiString& text) override;
  void Beep(int frequency, int durationMs) override;
  void Sleep(int ms) override;
  void SetDueService(std::function<std::int64_t()> service) override { dueService_ = std::move(service); }

  // The scale for a dpi on a monitor of width x height pixels: dpi / 96 in quarter steps, capped
  // so that the program's smallest window, its compact one of 117 x 83 units, fits the monitor,
  // as on Linux (LogPixels of 30000 under Wine, or 384 dpi on a 320 x 240 screen).
  static TScale ScaleFor(double dpi, int width, int height);
  // The size of a class icon: the system's, but no larger than the program draws its icon of
  // `units` at the scale (an absurd system size would take memory by the gigabyte).
  static int IconSize(int systemSize, int units, TScale scale);

  // Called by Win32Window.
  void BeginMove(Win32Window& window);
  HWND__* MainHandle() const;  // the shown window that is no tooltip, or nullptr
  // An accessibility client's action, run when the program's loop next waits.
  void QueueAccessAction(Win32Window& window, AccessId id, AccessAction action, const AnsiString& text);

 private:
  static std::intptr_t __stdcall WindowProc(HWND__* hwnd, unsigned message, std::uintptr_t wParam,
                                            std::intptr_t lParam);
  static void __stdcall MessageFiberMain(void* self);
  static void __stdcall AlarmFiberMain(void* self);
  static void __stdcall DueTimerProc(HWND__* hwnd, unsigned message, std::uintptr_t id, unsigned long time);
  std::intptr_t Handle(Win32Window& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  std::vector<ScreenLayout::Monitor> Monitors() override;
  TPoint PointerPixels() override;
  void Forgotten(Win32Window* window) override;
  void RunMessages();
  void PumpMessages();
  void SwitchFibers(bool toMessages);
  void SwitchTo(void* fiber);
  void Queue(const InputEvent& event);
  bool RunAccessAction(InputEvent& event);
  void ToMainLoop();
  void WaitUntil(std::int64_t deadline, unsigned wakeMask, unsigned flags);
  void AwaitEndRequests(std::int64_t until);
  void WatchEndRequests();
  void ArmDueTimer(std::int64_t deadline);
  void ServeDue();
  void ArmLoopTimer(std::int64_t deadline);
  std::intptr_t SystemLoop(Win32Window& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void ShowPointerShape();
  bool JudgeDoubleClick(Win32Window& window, TMouseButton button, TPoint at, long time);

  std::int64_t origin_ = 0;     // QueryPerformanceCounter at start
  std::int64_t frequency_ = 1;  // its ticks per second
  void* waitTimer_ = nullptr;   // a waitable timer for the deadline; nullptr: plain time-outs
  void* mainFiber_ = nullptr;
  void* messageFiber_ = nullptr;
  void* alarmFiber_ = nullptr;
  void* currentFiber_ = nullptr;     // the one that runs now; the main one until the first switch       // where a tone or pause waits for the system's end requests
  std::int64_t alarmUntil_ = -1;     // the end of that wait
  std::function<std::int64_t()> dueService_;
  std::uintptr_t dueTimer_ = 0;      // the thread timer that serves deadlines inside a message box
  int openBoxes_ = 0;
  std::int64_t deadline_ = -1;     // the one that the program waits for
  Win32Window* systemLoop_ = nullptr;  // whose system loop runs on the message fiber
  bool onMessageFiber_ = false;
  bool convertedThread_ = false;
  PointerShape pointerShape_ = PointerShape::Arrow;
  struct Press {
    Win32Window* Window = nullptr;
    TMouseButton Button = mbLeft;
    TPoint At;  // in the window's pixels
    long Time = 0;
  };
  Press lastPress_;  // the first of a pair that may become a double click
  struct AccessRequest {
    Win32Window* Window = nullptr;
    AccessId Id = kAccessNone;
    AccessAction Action = AccessAction::Press;
    AnsiString Text;
  };
  std::deque<AccessRequest> accessActions_;
};
