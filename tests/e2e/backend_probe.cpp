// Drives the SDL backend alone for the end-to-end tests: one window whose parts start a move,
// resize it or report clicks, keys that show a tooltip, set the pointer's shape, ask for a
// message box or use the clipboard, and one line on standard output for every event.
#include <cstdio>
#include <memory>

#include "platform/os/Backend.h"
#include "platform/core/Exception.h"
#include "platform/text/Text1251.h"
#include "platform/backend/sdl/SdlBackend.h"

namespace {

constexpr std::uint32_t kHandle = 0xA6CAF0;   // x < 40: starts a move
constexpr std::uint32_t kButton = 0xFFAA55;   // 40 <= x < 80: a click toggles the width
constexpr std::uint32_t kRest = 0x000080;     // the rest
constexpr std::uint32_t kTip = 0xFFFFE1;

class Probe {
 public:
  Probe() {
    SetCurrentBackend(&backend_);
    WindowOptions o;
    // The edges give a window 217 - 100 = 117 wide and 203 - 120 = 83 high, the narrow size that
    // Paint and the width toggle rely on. Changing it means changing those numbers too.
    o.Bounds = {100, 120, 217, 203};
    o.Title = Utf8ToAnsi("Zorvik проба");
    o.StayOnTop = true;
    window_ = backend_.CreateNativeWindow(o);
    window_->SetIcon(TSurface(16, 16, 0xFF00C000));
    Paint(117);
    window_->SetVisible(true);
  }

  // Waits for input until the next tick is due and ends with 0 once a handler returns false. The
  // due time advances by 1000 from its previous value, not from the current time, so a late
  // wake-up does not shift later ticks.
  int Run() {
    std::int64_t next = backend_.NowMs() + 1000;
    int ticks = 0;
    for (;;) {
      InputEvent e;
      if (!backend_.WaitEvent(e, next)) {
        // A wait can end without an event before the tick is due; then only the idle work runs.
        if (backend_.NowMs() >= next) {
          std::printf("tick %d\n", ++ticks);
          next += 1000;
        }
        backend_.Idle();
        continue;
      }
      if (!Handle(e)) return 0;
    }
  }

 private:
  // Keeps the left, top and bottom edges, so a change of width moves only the right one. The
  // picture stays in surface_ because Expose presents it again without redrawing.
  void Paint(int width) {
    surface_ = TSurface(width, 83);
    for (int y = 0; y < 83; ++y)
      for (int x = 0; x < width; ++x) surface_.SetPixel(x, y, x < 40 ? kHandle : x < 80 ? kButton : kRest);
    TRect b = window_->Bounds();
    window_->SetBounds({b.Left, b.Top, b.Left + width, b.Bottom});
    window_->Present(surface_, {0, 0, width, 83});
  }

  void ShowTip() {
    TPoint p = backend_.CursorPos();
    WindowOptions o;
    o.Bounds = {p.X, p.Y + 20, p.X + 60, p.Y + 40};
    o.Tooltip = true;
    tip_ = backend_.CreateNativeWindow(o);
    TSurface s(60, 20, kTip);
    // Draws black lines along the top and bottom rows only; the sides keep the fill.
    for (int x = 0; x < 60; ++x) s.SetPixel(x, 0, 0), s.SetPixel(x, 19, 0);
    tip_->Present(s, {0, 0, 60, 20});
    tip_->SetVisible(true);
    tipSurface_ = s;
    std::printf("tooltip %d %d\n", p.X, p.Y + 20);
  }

  // Returns false when the program should end. Each line is flushed on the way out, so a script
  // reading through a pipe sees an event as soon as it is handled.
  bool Handle(const InputEvent& e) {
    switch (e.Kind) {
      case EventKind::MouseDown:
        std::printf("down %d %d %d %u\n", e.X, e.Y, static_cast<int>(e.Button), e.Shift);
        backend_.SetCapture(e.Window);
        if (e.Window == window_.get() && e.X < 40) {
          // The capture taken just above is given up again before the system move starts, so the
          // probe does not hold the pointer during it.
          backend_.SetCapture(nullptr);
          window_->BeginSystemMove();
        }
        break;
      case EventKind::MouseUp:
        std::printf("up %d %d %d %u\n", e.X, e.Y, static_cast<int>(e.Button), e.Shift);
        backend_.SetCapture(nullptr);
        // Only the place of release counts, not that of the press. The Y test is needed because a
        // captured pointer can be released above or below the window. Successive clicks switch the
        // width from 117 to 448 and back.
        if (e.Window == window_.get() && e.X >= 40 && e.X < 80 && e.Y >= 0 && e.Y < 83)
          Paint(surface_.Width() == 117 ? 448 : 117);
        break;
      case EventKind::MouseMove:
        std::printf("move %d %d %u\n", e.X, e.Y, e.Shift);
        break;
      case EventKind::KeyDown:
        std::printf("key %u %u\n", e.Key, e.Shift);
        // Key does its own flushing and decides whether the loop goes on, so the common ending
        // below is bypassed.
        return Key(e.Key);
      case EventKind::KeyUp:
        std::printf("keyup %u %u\n", e.Key, e.Shift);
        break;
      case EventKind::Char:
        std::printf("char %02X\n", static_cast<unsigned char>(e.Text[0]));
        break;
      case EventKind::PointerLeave:
        std::printf("leave\n");
        break;
      case EventKind::Activate:
      case EventKind::Deactivate:
        std::printf("%s\n", e.Kind == EventKind::Activate ? "activate" : "deactivate");
        break;
      case EventKind::WindowMoved:
        std::printf("moved %d %d\n", e.X, e.Y);
        break;
      case EventKind::Expose:
        std::printf("expose\n");
        if (e.Window == window_.get()) window_->Present(surface_, {0, 0, surface_.Width(), 83});
        // The tooltip exists only between T and H, so the pointer is tested first.
        if (tip_ && e.Window == tip_.get()) tip_->Present(tipSurface_, {0, 0, 60, 20});
        break;
      case EventKind::ScaleChanged:
        std::printf("scale %d\n", e.Window ? e.Window->Scale().Quarters() : 0);
        break;
      case EventKind::CloseRequest:
      case EventKind::Quit:
        std::printf("close\n");
        // Leaves without the flush below; the line is written out when main returns.
        return false;
    }
    std::fflush(stdout);
    return true;
  }

  bool Key(std::uint16_t key) {
    switch (key) {
      case 'T':
        ShowTip();
        break;
      case 'H':
        tip_.reset();
        std::printf("tooltip hidden\n");
        break;
      case 'M': {
        std::printf("msgbox open\n");
        // The message box holds up this call until it is answered, so without this flush a waiting
        // script would learn of the box only after it had closed.
        std::fflush(stdout);
        if (backend_.HasNativeMessageBox()) {
          int r = backend_.MessageBox(Utf8ToAnsi("Первая строка\rВторая строка"), Utf8ToAnsi("Probe: проба"), MB_ICONERROR);
          std::printf("msgbox %d\n", r);
        } else {
          std::printf("msgbox none\n");
        }
        break;
      }
      case 'I':
      case 'R':
        backend_.SetPointerShape(key == 'I' ? PointerShape::IBeam : PointerShape::Arrow);
        std::printf("pointer %c\n", static_cast<char>(key));
        break;
      case 'C':
        backend_.SetClipboardText(Utf8ToAnsi("Привет"));
        std::printf("copied\n");
        break;
      case 'V': {
        std::printf("clipboard");
        // Taken as unsigned char, so a byte above 127 prints as two hexadecimal digits and not as
        // a sign-extended eight.
        for (unsigned char c : backend_.ClipboardText()) std::printf(" %02X", c);
        std::printf("\n");
        break;
      }
      case 'G': {
        TRect b = window_->Bounds();
        std::printf("bounds %d %d %d %d\n", b.Left, b.Top, b.Width(), b.Height());
        break;
      }
      case 'Q':
        std::fflush(stdout);
        return false;
    }
    std::fflush(stdout);
    return true;
  }

  // Declared before the windows and so destroyed after them; the backend that created them must
  // outlive them.
  SdlBackend backend_;
  std::unique_ptr<NativeWindow> window_;
  std::unique_ptr<NativeWindow> tip_;
  TSurface surface_;
  TSurface tipSurface_;
};

}  // namespace

int main() {
  // Held by pointer so that construction, which can fail for want of a usable backend, happens
  // inside the try block while the object lives on for Run.
  std::unique_ptr<Probe> probe;
  try {
    probe = std::make_unique<Probe>();
  } catch (const Exception& e) {
    std::fprintf(stderr, "backend_probe: %s\n", e.what());
    return 1;
  }
  return probe->Run();
}
