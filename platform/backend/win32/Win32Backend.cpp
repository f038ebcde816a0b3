#include "platform/backend/win32/Win32Backend.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/graphics/TextEngine.h"
#include "platform/backend/gdi/GdiTextEngine.h"
#include "platform/backend/win32/UiaAnchor.h"
#include "platform/backend/win32/UiaWindowAccess.h"
#include "platform/backend/win32/WideText.h"
#include "platform/backend/win32/Win32Window.h"
#include "platform/backend/windows/WindowsApi.h"

namespace {

// The program's smallest window, its compact one, in units; the scale is capped so that it fits.
constexpr int kCompactWidth = 117;
constexpr int kCompactHeight = 83;
// The sizes at which the program draws its icon, in units: the large one (the window's own, see
// TApplication's icon) and the small one.
constexpr int kIconUnits = 48;
constexpr int kSmallIconUnits = 16;

// Posted by BeginSystemMove: the move loop starts from the message fiber, after the press that
// asked for it has been handled.
constexpr UINT kStartMove = WM_APP + 1;
// Wakes the system's move loop at the program's next deadline.
constexpr UINT_PTR kDeadlineTimer = 1;
// The system's move with the pointer: SC_MOVE with HTCAPTION, as the form sends it.
constexpr WPARAM kMoveWithPointer = 0xF012;
// A longer tone plays in steps of this, so that the system's request to end is seen between
// them, as a termination signal is on Linux.
constexpr int kToneStepMs = 50;

// The backend whose message box is up, for its thread timer's procedure.
Win32Backend* boxOwner = nullptr;

// What MessageBoxW returns for a box that FitBox ended unseen: no button has this id.
constexpr INT_PTR kBoxTooLarge = 0x7FF0;
// The hook that watches for the system's box while MessageBox waits for it.
HHOOK boxHook = nullptr;

// The system lays its box out for the monitor's dpi and centres it, but does not fit it: at a
// high dpi on a small screen the OK button lies off the screen. As the box is activated, before
// it is first drawn, it is moved wholly onto its monitor's work area, or, larger than that area,
// ended unseen, so that the program shows its own box, which fits.
LRESULT CALLBACK FitBox(int code, WPARAM wParam, LPARAM lParam) {
  // Once for each box: a box that the user has moved partly off the screen stays there.
  static HWND fitted = nullptr;
  if (code == HCBT_ACTIVATE && reinterpret_cast<HWND>(wParam) != fitted) {
    HWND box = reinterpret_cast<HWND>(wParam);
    wchar_t name[8] = {};
    RECT r{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetClassNameW(box, name, 8) && std::wstring_view(name) == L"#32770" && GetWindowRect(box, &r) &&
        GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor)) {
      fitted = box;
      const RECT& work = monitor.rcWork;
      const LONG width = r.right - r.left, height = r.bottom - r.top;
      if (width > work.right - work.left || height > work.bottom - work.top) {
        EndDialog(box, kBoxTooLarge);
        return 1;  // not activated
      }
      const LONG x = std::clamp(r.left, work.left, work.right - width);
      const LONG y = std::clamp(r.top, work.top, work.bottom - height);
      if (x != r.left || y != r.top) SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TShiftState KeyShift() {
  TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TShiftState MouseShift(WPARAM wParam) {
  TShiftState shift = KeyShift();
  if (wParam & MK_LBUTTON) shift |= ssLeft;
  if (wParam & MK_RBUTTON) shift |= ssRight;
  if (wParam & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

int SignedLow(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int SignedHigh(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// GetDpiForMonitor (MDT_EFFECTIVE_DPI) is Windows 8.1's shcore.dll; before it, and where it
// fails, the system's dpi stands for every monitor.
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
GetDpiForMonitorFn MonitorDpiFunction() {
  static const auto function = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<GetDpiForMonitorFn>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  return function;
}

std::int64_t Counter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

Win32Backend::Win32Backend() : origin_(Counter()) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  frequency_ = std::max<std::int64_t>(frequency.QuadPart, 1);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // No CS_DBLCLKS: the system's double-click square keeps its 96-dpi size on every screen, and
  // the backend judges pairs itself with the one of the window's dpi (JudgeDoubleClick).
  windowClass.style = 0;
  windowClass.lpfnWndProc = &Win32Backend::WindowProc;
  windowClass.hInstance = instance;
  {
    // The system's dpi: the scale of the pointer's and the screens' places, and of a window
    // until it knows its monitor's.
    HDC screen = GetDC(nullptr);
    SetScale(ScaleFor(GetDeviceCaps(screen, LOGPIXELSX), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    ReleaseDC(nullptr, screen);
  }
  const int largeIcon = IconSize(GetSystemMetrics(SM_CXICON), kIconUnits, Scale());
  const int smallIcon = IconSize(GetSystemMetrics(SM_CXSMICON), kSmallIconUnits, Scale());
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, largeIcon, largeIcon, 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, smallIcon, smallIcon, 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("cannot register the window class (error " + std::to_string(GetLastError()) + ")");
  // A timer on the deadline itself: a time-out in whole milliseconds ends on the system's clock
  // tick, up to 16 ms late.
  waitTimer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  if (!waitTimer_) waitTimer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  mainFiber_ = ConvertThreadToFiber(nullptr);
  currentFiber_ = mainFiber_;
  convertedThread_ = mainFiber_ != nullptr;
  if (mainFiber_) {
    messageFiber_ = CreateFiber(0, &Win32Backend::MessageFiberMain, this);
    alarmFiber_ = CreateFiber(0, &Win32Backend::AlarmFiberMain, this);
  }
  UseTextEngine(std::make_unique<GdiTextEngine>());
}

Win32Backend::~Win32Backend() {
  if (TryCurrentBackend() == this) SetCurrentBackend(nullptr);
  ReleaseTextEngine();
  if (messageFiber_) DeleteFiber(messageFiber_);
  if (alarmFiber_) DeleteFiber(alarmFiber_);
  if (convertedThread_) ConvertFiberToThread();
  if (waitTimer_) CloseHandle(waitTimer_);
  UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
}

TScale Win32Backend::ScaleFor(double dpi, int width, int height) {
  return TScale::ForDpi(dpi).FittingIn(kCompactWidth, kCompactHeight, std::max(width, 0), std::max(height, 0));
}

int Win32Backend::IconSize(int systemSize, int units, TScale scale) {
  return systemSize > 0 ? std::min(systemSize, scale.Map(units)) : scale.Map(units);
}

std::int64_t Win32Backend::NowMs() {
  std::int64_t ticks = Counter() - origin_;
  return ticks / frequency_ * 1000 + ticks % frequency_ * 1000 / frequency_;
}

std::unique_ptr<NativeWindow> Win32Backend::CreateNativeWindow(const WindowOptions& options) {
  return Adopt(std::make_unique<Win32Window>(*this, options));
}

void Win32Backend::Forgotten(Win32Window* window) {
  if (systemLoop_ == window) systemLoop_ = nullptr;
  if (lastPress_.Window == window) lastPress_ = {};
  std::erase_if(accessActions_, [window](const AccessRequest& r) { return r.Window == window; });
}

void Win32Backend::QueueAccessAction(Win32Window& window, AccessId id, AccessAction action, const AnsiString& text) {
  accessActions_.push_back({&window, id, action, text});
  ToMainLoop();
}

// Between two events, where a click's handlers would run: the action may start a tile, show
// the settings or close the window. The program's loop then goes round as after an exposure,
// and draws what changed.
bool Win32Backend::RunAccessAction(InputEvent& event) {
  if (accessActions_.empty()) return false;
  const AccessRequest request = accessActions_.front();
  accessActions_.pop_front();
  if (AccessRoot* root = request.Window->Access().AccessTree()) root->Act(request.Id, request.Action, request.Text);
  const auto& windows = Windows();
  event = {};
  event.Kind = EventKind::Expose;
  event.Window = std::find(windows.begin(), windows.end(), request.Window) != windows.end() ? request.Window : nullptr;
  return true;
}

HWND__* Win32Backend::MainHandle() const {
  for (Win32Window* w : Windows())
    if (!w->IsTooltip() && w->Visible()) return w->Handle();
  return nullptr;
}

// Messages are dispatched on the message fiber. Normally it handles what is queued and comes
// back at once; inside the system's move loop it comes back with each event and at the deadline,
// and the loop goes on when the program waits again.
bool Win32Backend::WaitEvent(InputEvent& event, std::int64_t deadline) {
  deadline_ = deadline;
  for (;;) {
    if (TakeQueued(event)) return true;
    if (RunAccessAction(event)) return true;
    if (deadline >= 0 && NowMs() >= deadline) return false;
    if (systemLoop_) {
      ArmLoopTimer(deadline);
      SwitchFibers(true);
      continue;
    }
    if (messageFiber_) {
      SwitchFibers(true);
    } else {
      PumpMessages();
    }
    if (HasQueued() || systemLoop_ || !accessActions_.empty()) continue;
    if (deadline >= 0 && NowMs() >= deadline) return false;
    WaitUntil(deadline, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void __stdcall Win32Backend::MessageFiberMain(void* self) { static_cast<Win32Backend*>(self)->RunMessages(); }

void Win32Backend::RunMessages() {
  for (;;) {
    PumpMessages();
    SwitchFibers(false);
  }
}

// Dispatches the thread's messages until one of them queues an event or none is left.
void Win32Backend::PumpMessages() {
  MSG m;
  while (!HasQueued() && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      RequestQuit();
      ToMainLoop();
      return;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void Win32Backend::SwitchFibers(bool toMessages) { SwitchTo(toMessages ? messageFiber_ : mainFiber_); }

void Win32Backend::SwitchTo(void* fiber) {
  currentFiber_ = fiber;
  onMessageFiber_ = fiber == messageFiber_;
  SwitchToFiber(fiber);
}

// Until a message of the kinds in wakeMask arrives or the deadline comes, against the
// performance counter.
void Win32Backend::WaitUntil(std::int64_t deadline, unsigned wakeMask, unsigned flags) {
  if (deadline < 0) {
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, wakeMask, flags);
    return;
  }
  std::int64_t left = deadline - NowMs();
  if (left <= 0) return;
  if (waitTimer_) {
    // Relative, in units of 100 ns, from the counter rather than whole milliseconds.
    std::int64_t ticks = deadline * frequency_ / 1000 - (Counter() - origin_);
    LARGE_INTEGER due;
    due.QuadPart = -std::max<std::int64_t>(ticks * 10'000'000 / frequency_, 1);
    if (SetWaitableTimer(waitTimer_, &due, 0, nullptr, nullptr, FALSE)) {
      HANDLE timer = waitTimer_;
      MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, wakeMask, flags);
      return;
    }
  }
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::min<std::int64_t>(left, INT_MAX)), wakeMask, flags);
}

void Win32Backend::ArmLoopTimer(std::int64_t deadline) {
  HWND window = systemLoop_->Handle();
  if (deadline < 0) {
    KillTimer(window, kDeadlineTimer);
    return;
  }
  std::int64_t left = std::clamp<std::int64_t>(deadline - NowMs(), USER_TIMER_MINIMUM, INT_MAX);
  SetTimer(window, kDeadlineTimer, static_cast<UINT>(left), nullptr);
}

void Win32Backend::Queue(const InputEvent& event) {
  Enqueue(event);
  ToMainLoop();
}

// Inside a system loop the program's loop waits on the main fiber: it gets the event now.
void Win32Backend::ToMainLoop() {
  if (systemLoop_ && onMessageFiber_) SwitchFibers(false);
}

// The system's rule with the square of the window's dpi: a press is the second of a pair within
// GetDoubleClickTime of the first and within DoubleClickReach pixels of it either way, on the
// same window with the same button; the press after a pair starts a new one.
bool Win32Backend::JudgeDoubleClick(Win32Window& window, TMouseButton button, TPoint at, long time) {
  const int reach = DoubleClickReach(window.Scale());
  // Message times wrap around after 49 days: the difference is taken unsigned.
  const unsigned long since = static_cast<unsigned long>(time) - static_cast<unsigned long>(lastPress_.Time);
  if (lastPress_.Window == &window && lastPress_.Button == button && since <= GetDoubleClickTime() &&
      std::abs(at.X - lastPress_.At.X) <= reach && std::abs(at.Y - lastPress_.At.Y) <= reach) {
    lastPress_ = {};
    return true;
  }
  lastPress_ = {&window, button, at, time};
  return false;
}

void Win32Backend::BeginMove(Win32Window& window) { PostMessageW(window.Handle(), kStartMove, 0, 0); }

LRESULT CALLBACK Win32Backend::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
  return window->Owner().Handle(*window, message, wParam, lParam);
}

LRESULT Win32Backend::Handle(Win32Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = window.Handle();
  InputEvent out;
  out.Window = &window;
  if (message == UiaAnchor::CallMessage()) return UiaAnchor::Serve(lParam);
  switch (message) {
    case WM_GETOBJECT:
      if (LRESULT answer = 0; window.Access().Answer(wParam, lParam, answer)) return answer;
      break;
    case WM_PAINT:
      if (!window.Repaint(hwnd)) {
        out.Kind = EventKind::Expose;
        Queue(out);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      // The system sets the class's arrow before each move over the client area unless the
      // window sets a shape of its own.
      if (LOWORD(lParam) == HTCLIENT) {
        ShowPointerShape();
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (!window.tracking) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        window.tracking = TrackMouseEvent(&track) != 0;
      }
      out.Kind = EventKind::MouseMove;
      out.X = window.ToProgram(SignedLow(lParam));
      out.Y = window.ToProgram(SignedHigh(lParam));
      out.Shift = MouseShift(wParam);
      Queue(out);
      return 0;
    case WM_MOUSELEAVE:
      window.tracking = false;
      out.Kind = EventKind::PointerLeave;
      Queue(out);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
      out.Kind = up ? EventKind::MouseUp : EventKind::MouseDown;
      out.Button = message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ? mbRight
                   : message == WM_MBUTTONDOWN || message == WM_MBUTTONUP ? mbMiddle
                                                                          : mbLeft;
      out.X = window.ToProgram(SignedLow(lParam));
      out.Y = window.ToProgram(SignedHigh(lParam));
      out.Shift = MouseShift(wParam);
      if (!up && JudgeDoubleClick(window, out.Button, {SignedLow(lParam), SignedHigh(lParam)}, GetMessageTime()))
        out.Shift |= ssDouble;
      Queue(out);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      out.Kind = message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
      out.Key = static_cast<std::uint16_t>(wParam);
      out.Shift = KeyShift();
      Queue(out);
      // Alt+F4 and the other system keys keep their meaning.
      if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) return SystemLoop(window, message, wParam, lParam);
      return 0;
    case WM_SYSCHAR:
    case WM_SYSCOMMAND:
      return SystemLoop(window, message, wParam, lParam);
    case WM_CHAR: {
      // One UTF-16 unit at a time: a surrogate pair is no 1251 character.
      wchar_t unit = static_cast<wchar_t>(wParam);
      out.Kind = EventKind::Char;
      out.Text = WideToAnsi(std::wstring_view(&unit, 1));
      out.Shift = KeyShift();
      if (unit >= 0xDC00 && unit < 0xE000) return 0;
      Queue(out);
      return 0;
    }
    case WM_SETFOCUS:
      out.Kind = EventKind::Activate;
      Queue(out);
      return 0;
    case WM_KILLFOCUS:
      out.Kind = EventKind::Deactivate;
      Queue(out);
      return 0;
    case WM_MOUSEACTIVATE:
      if (window.IsTooltip()) return MA_NOACTIVATE;
      break;
    case WM_MOVE: {
      // Minimized, the window is parked off the screen: its place is still the restored one.
      if (window.Minimized()) return 0;
      RECT r{};
      GetWindowRect(hwnd, &r);
      out.Kind = EventKind::WindowMoved;
      const TPoint corner = Layout().CornerToUnits({r.left, r.top, r.right, r.bottom});
      out.X = corner.X;
      out.Y = corner.Y;
      Queue(out);
      return 0;
    }
    case WM_DPICHANGED: {
      // Dragged to a monitor of another dpi: the window takes the place the system suggests and
      // the program draws it again at the new scale in its next paint cycle.
      const RECT& s = *reinterpret_cast<const RECT*>(lParam);
      window.DpiChanged(LOWORD(wParam), {s.left, s.top, s.right, s.bottom});
      out.Kind = EventKind::ScaleChanged;
      Queue(out);
      return 0;
    }
    case WM_CLOSE:
      out.Kind = EventKind::CloseRequest;
      Queue(out);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) {
        RequestQuit();
        // The session ends when this returns: the program closes before that, on the main fiber,
        // and never comes back here.
        if (currentFiber_ != mainFiber_) SwitchFibers(false);
      }
      return 0;
    case WM_TIMER:
      if (wParam == kDeadlineTimer) {
        KillTimer(hwnd, kDeadlineTimer);
        ToMainLoop();
        return 0;
      }
      break;
    case kStartMove:
      // The system's own move, as the form asks for it.
      ReleaseCapture();
      SystemLoop(window, WM_SYSCOMMAND, kMoveWithPointer, 0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The system's handling of a message that may run a modal loop of its own (the move, the
// window menu). On the message fiber the program's loop goes on meanwhile: with each event, and
// at its deadline through a timer that the loop's own message pump delivers.
LRESULT Win32Backend::SystemLoop(Win32Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = window.Handle();
  if (!onMessageFiber_) return DefWindowProcW(hwnd, message, wParam, lParam);
  Win32Window* outer = std::exchange(systemLoop_, &window);
  ArmLoopTimer(deadline_);
  LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
  KillTimer(hwnd, kDeadlineTimer);
  systemLoop_ = outer;
  if (outer) ArmLoopTimer(deadline_);
  return result;
}

TPoint Win32Backend::PointerPixels() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

// Each monitor at its own dpi, capped as a window's is (ScaleFor).
std::vector<ScreenLayout::Monitor> Win32Backend::Monitors() {
  struct Found {
    std::vector<ScreenLayout::Monitor> Monitors;
    TScale System;
  } found{{}, Scale()};
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT r, LPARAM data) -> BOOL {
        auto& found = *reinterpret_cast<Found*>(data);
        TScale scale = found.System;
        UINT dpiX = 0, dpiY = 0;
        if (auto getDpi = MonitorDpiFunction(); getDpi && SUCCEEDED(getDpi(monitor, 0, &dpiX, &dpiY)) && dpiX > 0)
          scale = ScaleFor(dpiX, r->right - r->left, r->bottom - r->top);
        found.Monitors.push_back({{r->left, r->top, r->right, r->bottom}, scale});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.Monitors;
}

void Win32Backend::SetCapture(NativeWindow* window) {
  if (window)
    ::SetCapture(static_cast<Win32Window*>(window)->Handle());
  else
    ReleaseCapture();
}

void Win32Backend::SetPointerShape(PointerShape shape) {
  pointerShape_ = shape;
  POINT at{};
  if (!GetCursorPos(&at)) return;
  HWND under = WindowFromPoint(at);
  for (Win32Window* w : Windows())
    if (w->Handle() == under) {
      ShowPointerShape();
      return;
    }
}

void Win32Backend::ShowPointerShape() {
  LPCWSTR id = IDC_ARROW;
  switch (pointerShape_) {
    case PointerShape::Arrow: id = IDC_ARROW; break;
    case PointerShape::IBeam: id = IDC_IBEAM; break;
    case PointerShape::Cross: id = IDC_CROSS; break;
    case PointerShape::Hand: id = IDC_HAND; break;
    case PointerShape::Hidden: SetCursor(nullptr); return;
  }
  SetCursor(LoadCursorW(nullptr, id));
}

// The box's own loop serves the program's due timers and repaints, as it delivers the classic
// platform's window timer: the countdown goes on behind the box. A box that would not fit the
// screen is not shown (FitBox): 0.
int Win32Backend::MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  Win32Backend* outer = std::exchange(boxOwner, this);
  ++openBoxes_;
  ArmDueTimer(NowMs());
  HHOOK outerHook = std::exchange(boxHook, SetWindowsHookExW(WH_CBT, &FitBox, nullptr, GetCurrentThreadId()));
  const int answer = MessageBoxW(MainHandle(), AnsiToWide(text).c_str(), AnsiToWide(caption).c_str(), flags);
  if (boxHook) UnhookWindowsHookEx(boxHook);
  boxHook = outerHook;
  if (--openBoxes_ == 0) ArmDueTimer(-1);
  boxOwner = outer;
  return answer == kBoxTooLarge ? 0 : IDOK;
}

void Win32Backend::ArmDueTimer(std::int64_t deadline) {
  if (deadline < 0) {
    if (dueTimer_) KillTimer(nullptr, dueTimer_);
    dueTimer_ = 0;
    return;
  }
  std::int64_t left = std::clamp<std::int64_t>(deadline - NowMs(), USER_TIMER_MINIMUM, INT_MAX);
  dueTimer_ = SetTimer(nullptr, dueTimer_, static_cast<UINT>(left), &Win32Backend::DueTimerProc);
}

void __stdcall Win32Backend::DueTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (boxOwner) boxOwner->ServeDue();
}

void Win32Backend::ServeDue() {
  ArmDueTimer(-1);
  std::int64_t next = dueService_ ? dueService_() : -1;
  if (openBoxes_ > 0) ArmDueTimer(next);
}

AnsiString Win32Backend::ClipboardText() {
  if (!OpenClipboard(MainHandle())) return {};
  AnsiString text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = WideToAnsi(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void Win32Backend::SetClipboardText(const AnsiString& text) {
  std::wstring wide = AnsiToWide(text);
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (!data) return;
  auto* copy = static_cast<wchar_t*>(GlobalLock(data));
  std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, copy);
  GlobalUnlock(data);
  if (OpenClipboard(MainHandle())) {
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, data)) data = nullptr;
    CloseClipboard();
  }
  if (data) GlobalFree(data);
}

// kernel32's Beep, blocking, a step at a time. Where it cannot sound (no device, a frequency out
// of its range, or Wine, which returns at once) the rest of the step passes in silence, so an
// alarm keeps its rhythm.
void Win32Backend::Beep(int frequency, int durationMs) {
  if (QuitRequested() || durationMs <= 0) return;
  const std::int64_t end = NowMs() + durationMs;
  for (std::int64_t now = NowMs(); now < end && !QuitRequested(); now = NowMs()) {
    const std::int64_t step = std::min<std::int64_t>(end - now, kToneStepMs);
    ::Beep(static_cast<DWORD>(std::max(frequency, 0)), static_cast<DWORD>(step));
    AwaitEndRequests(now + step);
  }
}

void Win32Backend::Sleep(int ms) {
  if (QuitRequested() || ms <= 0) return;
  AwaitEndRequests(NowMs() + ms);
}

// Until `until` only the system's requests to end are looked at: input waits for the alarm to
// end. They are taken on a fiber of their own, so that the session, which ends when
// WM_ENDSESSION returns, waits there for the save on the main fiber.
void Win32Backend::AwaitEndRequests(std::int64_t until) {
  alarmUntil_ = until;
  if (alarmFiber_ && currentFiber_ == mainFiber_)
    SwitchTo(alarmFiber_);
  else
    WatchEndRequests();
}

void __stdcall Win32Backend::AlarmFiberMain(void* self) {
  auto* backend = static_cast<Win32Backend*>(self);
  for (;;) {
    backend->WatchEndRequests();
    backend->SwitchTo(backend->mainFiber_);
  }
}

void Win32Backend::WatchEndRequests() {
  for (;;) {
    // Any peek handles the messages sent to the program (the session's end); of the posted ones
    // only a close is taken, as taskkill posts it.
    MSG m;
    if (PeekMessageW(&m, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE)) RequestQuit();
    if (QuitRequested() || NowMs() >= alarmUntil_) return;
    WaitUntil(alarmUntil_, QS_SENDMESSAGE | QS_POSTMESSAGE, 0);
  }
}
