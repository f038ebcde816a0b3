#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include "platform/backend/gdi/GdiTextEngine.h"
using SystemTextEngine = GdiTextEngine;
#else
#include "platform/backend/freetype/FreeTypeTextEngine.h"
using SystemTextEngine = FreeTypeTextEngine;
#endif

namespace {

class OwnedHeadlessWindow : public HeadlessWindow {
 public:
  OwnedHeadlessWindow(HeadlessBackend& backend, const WindowOptions& options)
      : HeadlessWindow(options, backend.Scale()), backend_(backend) {}
  ~OwnedHeadlessWindow() override { backend_.Forget(this); }

 private:
  HeadlessBackend& backend_;
};

}  // namespace

void HeadlessWindow::Present(const TSurface& surface, const TRect& rect) {
  const int n = scale_;
  if (screen_.Width() != surface.Width() * n || screen_.Height() != surface.Height() * n)
    screen_.Resize(surface.Width() * n, surface.Height() * n);
  TRect r = rect.Intersect({0, 0, surface.Width(), surface.Height()});
  for (int y = r.Top * n; y < r.Bottom * n; ++y)
    for (int x = r.Left * n; x < r.Right * n; ++x) screen_.SetPixel(x, y, surface.Pixel(x / n, y / n));
  presented_.push_back(rect);
}

HeadlessBackend::HeadlessBackend(int scale)
    : scale_(std::max(scale, 1)), textEngine_(std::make_unique<SystemTextEngine>()) {
  SetCurrentTextEngine(textEngine_.get());
}

HeadlessBackend::~HeadlessBackend() {
  if (TryCurrentBackend() == this) SetCurrentBackend(nullptr);
  if (TryCurrentTextEngine() == textEngine_.get()) SetCurrentTextEngine(nullptr);
}

std::unique_ptr<NativeWindow> HeadlessBackend::CreateNativeWindow(const WindowOptions& options) {
  auto window = std::make_unique<OwnedHeadlessWindow>(*this, options);
  windows_.push_back(window.get());
  return window;
}

bool HeadlessBackend::WaitEvent(InputEvent& event, std::int64_t deadline) {
  if (!events_.empty()) {
    event = events_.front();
    events_.pop_front();
    bool mouse = event.Kind == EventKind::MouseDown || event.Kind == EventKind::MouseUp ||
                 event.Kind == EventKind::MouseMove;
    if (event.Window && mouse) {
      TRect b = event.Window->Bounds();
      cursor_ = {b.Left * scale_ + event.X, b.Top * scale_ + event.Y};
    }
    if (event.Kind == EventKind::MouseDown) JudgeDoubleClick(event);
    if (mouse || event.Kind == EventKind::WindowMoved) {
      event.X = ToProgram(event.X);
      event.Y = ToProgram(event.Y);
    }
    // The window system has already put a moved window at its new place when it tells of it.
    if (event.Window && event.Kind == EventKind::WindowMoved) {
      TRect b = event.Window->Bounds();
      event.Window->SetBounds(b.Offset(event.X - b.Left, event.Y - b.Top));
    }
    return true;
  }
  if (terminationAt_ >= 0 && !terminating_ && (deadline < 0 || terminationAt_ <= deadline)) {
    now_ = std::max(now_, terminationAt_);
    Terminate();
    return WaitEvent(event, deadline);
  }
  // Nothing scripted is left: time jumps to the deadline, as if the thread had slept until it.
  if (deadline >= 0) now_ = std::max(now_, deadline);
  return false;
}

int HeadlessBackend::MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  messageBoxes_.push_back({text, caption, flags});
  return IDOK;
}

void HeadlessBackend::Beep(int frequency, int durationMs) {
  if (terminating_) return;
  tones_.push_back({frequency, durationMs, now_});
  Pass(durationMs);
}

void HeadlessBackend::Sleep(int ms) {
  if (terminating_) return;
  sleeps_.push_back(ms);
  Pass(ms);
}

void HeadlessBackend::Pass(int ms) {
  const std::int64_t end = now_ + std::max(ms, 0);
  if (terminationAt_ >= 0 && terminationAt_ < end) {
    now_ = std::max(now_, terminationAt_);
    Terminate();
    return;
  }
  now_ = end;
}

void HeadlessBackend::RequestTermination(std::int64_t atMs) {
  terminationAt_ = atMs < 0 ? now_ : atMs;
  if (terminationAt_ <= now_) Terminate();
}

void HeadlessBackend::Terminate() {
  if (terminating_) return;
  terminating_ = true;
  InputEvent e;
  e.Kind = EventKind::Quit;
  Post(e);
}

// The classic platform's rule with its default settings: a press counts as the second of a
// pair within DoubleClickTime of the first and within 2 pixels of it either way, on the same
// window with the same button; the press after a pair starts a new one.
void HeadlessBackend::JudgeDoubleClick(InputEvent& event) {
  const int reach = kDoubleClickReach * scale_;
  if (lastPress_ && lastPress_->Window == event.Window && lastPress_->Button == event.Button &&
      now_ - lastPress_->TimeMs <= DoubleClickTime && std::abs(cursor_.X - lastPress_->Screen.X) <= reach &&
      std::abs(cursor_.Y - lastPress_->Screen.Y) <= reach) {
    event.Shift |= ssDouble;
    lastPress_.reset();
    return;
  }
  lastPress_ = Press{event.Window, event.Button, now_, cursor_};
}

void HeadlessBackend::Post(const InputEvent& event) { events_.push_back(event); }

std::vector<TRect> HeadlessBackend::ScreenRects() {
  std::vector<TRect> rects;
  for (const TRect& r : screens_)
    rects.push_back({ToProgram(r.Left), ToProgram(r.Top), ToProgram(r.Right), ToProgram(r.Bottom)});
  return rects;
}

// Rounds down, as a screen pixel belongs to the program's pixel whose square holds it.
int HeadlessBackend::ToProgram(int screen) const {
  return screen >= 0 ? screen / scale_ : -((-screen + scale_ - 1) / scale_);
}

void HeadlessBackend::MouseMove(NativeWindow* window, int x, int y, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::MouseMove;
  e.Window = window;
  e.X = x;
  e.Y = y;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::MouseDown(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::MouseDown;
  e.Window = window;
  e.X = x;
  e.Y = y;
  e.Button = button;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::MouseUp(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::MouseUp;
  e.Window = window;
  e.X = x;
  e.Y = y;
  e.Button = button;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::Click(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  MouseMove(window, x, y, shift);
  MouseDown(window, x, y, button, shift);
  MouseUp(window, x, y, button, shift);
}

void HeadlessBackend::KeyDown(NativeWindow* window, std::uint16_t key, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::KeyDown;
  e.Window = window;
  e.Key = key;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::KeyUp(NativeWindow* window, std::uint16_t key, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::KeyUp;
  e.Window = window;
  e.Key = key;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::Type(NativeWindow* window, const AnsiString& text, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::Char;
  e.Window = window;
  e.Text = text;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::PointerLeave() {
  InputEvent e;
  e.Kind = EventKind::PointerLeave;
  Post(e);
}

void HeadlessBackend::Activate(NativeWindow* window, bool active) {
  InputEvent e;
  e.Kind = active ? EventKind::Activate : EventKind::Deactivate;
  e.Window = window;
  Post(e);
}

void HeadlessBackend::MoveWindow(NativeWindow* window, int x, int y) {
  InputEvent e;
  e.Kind = EventKind::WindowMoved;
  e.Window = window;
  e.X = x;
  e.Y = y;
  Post(e);
}

void HeadlessBackend::RequestClose(NativeWindow* window) {
  InputEvent e;
  e.Kind = EventKind::CloseRequest;
  e.Window = window;
  Post(e);
}

void HeadlessBackend::ClearRecords() {
  tones_.clear();
  sleeps_.clear();
  messageBoxes_.clear();
  pointerShapes_.clear();
}

void HeadlessBackend::Forget(HeadlessWindow* window) {
  std::erase(windows_, window);
  if (lastPress_ && lastPress_->Window == window) lastPress_.reset();
}
