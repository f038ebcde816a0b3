// The one narrow interface between the class library and the OS: windows, input, time,
// dialogs and tones. Implementations live under platform/backend/<name>/.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/access/AccessEvent.h"
#include "platform/access/AccessRoot.h"
#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"
#include "platform/core/Types.h"

// How the pointer looks while it is over a window of the program.
enum class PointerShape { Arrow, IBeam, Cross, Hand, Hidden };

struct WindowOptions {
  TRect Bounds;          // screen coordinates
  AnsiString Title;      // 1251
  bool StayOnTop = false;
  bool Tooltip = false;  // never takes the focus
};

// A top-level window of the OS (an SDL window, a Win32 HWND) that shows a form's or a hint's
// surface. A windowed control's own window is something else: a TWindowHandle, which lives
// inside its form's surface and is never seen by the OS.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void SetBounds(const TRect& screenBounds) = 0;
  virtual TRect Bounds() const = 0;  // where the window really is now, in screen coordinates
  virtual void SetVisible(bool visible) = 0;
  virtual void SetTitle(const AnsiString& title) = 0;
  virtual void SetIcon(const TSurface& icon) = 0;
  // The screen's pixels per unit where the window is. Bounds, input and screen rectangles are
  // in units; the surface that Present shows is in the screen's pixels, scale.Map of the size.
  virtual TScale Scale() const { return {}; }
  // Shows the given rectangle of the window's surface (the surface's pixels).
  virtual void Present(const TSurface& surface, const TRect& rect) = 0;
  // Starts moving the window with the pointer until the button is released; returns at once.
  // The backend reports the new places as WindowMoved events.
  virtual void BeginSystemMove() = 0;

  // Accessibility. The form gives its tree once the window exists and takes it back (nullptr)
  // before the window goes; the backend answers the system's screen readers from it, building
  // nothing until one asks. Without a listening client the form computes and reports nothing.
  virtual void SetAccessRoot(AccessRoot* root) { (void)root; }
  virtual bool AccessListening() const { return false; }
  virtual void RaiseAccessEvent(const AccessEventData& event) { (void)event; }
};

enum class EventKind {
  MouseDown,
  MouseUp,
  MouseMove,
  KeyDown,
  KeyUp,
  Char,          // typed text, already in 1251
  PointerLeave,  // the pointer left every window of the program
  Activate,      // the window system gave the window the keyboard
  Deactivate,    // the window system took the keyboard away from the window
  WindowMoved,   // X, Y: the window's new screen position
  Expose,        // the window system lost the window's pixels: present everything again
  ScaleChanged,  // the window's Scale() is another now (moved to a monitor of another dpi)
  CloseRequest,
  Quit,  // the system asks the program to end: a signal, the session ending, the display gone
};

struct InputEvent {
  EventKind Kind = EventKind::MouseMove;
  NativeWindow* Window = nullptr;
  int X = 0;  // client coordinates of Window, or a screen position for WindowMoved
  int Y = 0;
  TMouseButton Button = mbLeft;
  // ssDouble on a press that the system counts as the second of a quick pair: soon enough after
  // the first and near enough to it, by the user's settings.
  TShiftState Shift = 0;
  std::uint16_t Key = 0;  // virtual-key code
  AnsiString Text;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::int64_t NowMs() = 0;  // monotonic milliseconds
  virtual std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) = 0;
  // The next event, or false when deadline (NowMs scale; negative: none) has passed first.
  virtual bool WaitEvent(InputEvent& event, std::int64_t deadline) = 0;
  virtual TPoint CursorPos() = 0;  // screen coordinates
  // The areas of the screens (monitors) in screen coordinates; empty when they cannot be known.
  virtual std::vector<TRect> ScreenRects() = 0;
  virtual void SetCapture(NativeWindow* window) = 0;  // nullptr releases
  virtual void SetPointerShape(PointerShape shape) = 0;
  // Whether the system has a modal message box that shows what is asked (the error icon among
  // it). Where it has none, MessageBoxA shows the class library's own box.
  virtual bool HasNativeMessageBox() const = 0;
  // The system's modal message box: returns the button pressed (IDOK), or 0 when the system's box
  // would not fit on the screen and was not shown (MessageBoxA then shows the class library's
  // own, which fits itself). Asked only of a backend that has one; the others raise Exception.
  virtual int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags);
  virtual AnsiString ClipboardText() = 0;
  virtual void SetClipboardText(const AnsiString& text) = 0;
  // A tone of the given frequency (Hz) and length (ms), returning when it has ended. Both return
  // at once from the moment the system asks the program to end (the Quit event's cause), so that
  // an alarm cannot hold the program up.
  virtual void Beep(int frequency, int durationMs) = 0;
  virtual void Sleep(int ms) = 0;
  // True from that moment on: a caller that repeats tones stops repeating them.
  virtual bool EndRequested() { return false; }
  // The loop has nothing to do until the next event or deadline.
  virtual void Idle() {}
  // What the program does at its deadlines from inside a modal loop of the system that it waits
  // for (the system's message box): runs its due timers and repaints, and returns its next
  // deadline (negative: none). A backend whose system runs such loops calls it there.
  virtual void SetDueService(std::function<std::int64_t()> service) { (void)service; }
};

// The backend in use; set once at start by the program or by a test.
Backend& CurrentBackend();
Backend* TryCurrentBackend();  // nullptr when none is set
void SetCurrentBackend(Backend* backend);
