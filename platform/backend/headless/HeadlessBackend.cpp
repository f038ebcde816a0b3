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
  if (screen_.Width() != surface.Width() || screen_.Height() != surface.Height())
    screen_.Resize(surface.Width(), surface.Height());
  TRect r = rect.Intersect({0, 0, surface.Width(), surface.Height()});
  for (int y = r.Top; y < r.Bottom; ++y) std::copy(surface.Row(y) + r.Left, surface.Row(y) + r.Right, screen_.Row(y) + r.Left);
  presented_.push_back(rect);
}

HeadlessBackend::HeadlessBackend(TScale scale) {
  SetScale(scale);
  UseTextEngine(std::make_unique<SystemTextEngine>());
}

HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<NativeWindow> HeadlessBackend::CreateNativeWindow(const WindowOptions& options) {
  return Adopt(std::make_unique<OwnedHeadlessWindow>(*this, options));
}

bool HeadlessBackend::WaitEvent(InputEvent& event, std::int64_t deadline) {
  if (TakeQueued(event)) {
    bool mouse = event.Kind == EventKind::MouseDown || event.Kind == EventKind::MouseUp ||
                 event.Kind == EventKind::MouseMove;
    if (event.Window && mouse) {
      TRect b = event.Window->Bounds();
      cursor_ = {ToScreen(b.Left) + event.X, ToScreen(b.Top) + event.Y};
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
  if (terminationAt_ >= 0 && !QuitRequested() && (deadline < 0 || terminationAt_ <= deadline)) {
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
  return nativeMessageBoxFits_ ? IDOK : 0;
}

void HeadlessBackend::Beep(int frequency, int durationMs) {
  if (QuitRequested()) return;
  tones_.push_back({frequency, durationMs, now_});
  Pass(durationMs);
}

void HeadlessBackend::Sleep(int ms) {
  if (QuitRequested()) return;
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

void HeadlessBackend::Terminate() { RequestQuit(); }

// The classic platform's rule with its default settings: a press counts as the second of a
// pair within DoubleClickTime of the first and within DoubleClickReach pixels of it either way,
// on the same window with the same button; the press after a pair starts a new one.
void HeadlessBackend::JudgeDoubleClick(InputEvent& event) {
  const int reach = DoubleClickReach(Scale());
  if (lastPress_ && lastPress_->Window == event.Window && lastPress_->Button == event.Button &&
      now_ - lastPress_->TimeMs <= DoubleClickTime && std::abs(cursor_.X - lastPress_->Screen.X) <= reach &&
      std::abs(cursor_.Y - lastPress_->Screen.Y) <= reach) {
    event.Shift |= ssDouble;
    lastPress_.reset();
    return;
  }
  lastPress_ = Press{event.Window, event.Button, now_, cursor_};
}

void HeadlessBackend::Post(const InputEvent& event) { Enqueue(event); }

std::vector<TRect> HeadlessBackend::ScreenRects() {
  std::vector<TRect> rects;
  for (const TRect& r : screens_)
    rects.push_back({ToProgram(r.Left), ToProgram(r.Top), ToProgram(r.Right), ToProgram(r.Bottom)});
  return rects;
}

// One scripted event; the fields that its kind does not use stay at their defaults.
void HeadlessBackend::Post(EventKind kind, NativeWindow* window, int x, int y, TMouseButton button,
                           TShiftState shift) {
  InputEvent e;
  e.Kind = kind;
  e.Window = window;
  e.X = x;
  e.Y = y;
  e.Button = button;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::MouseMove(NativeWindow* window, int x, int y, TShiftState shift) {
  Post(EventKind::MouseMove, window, x, y, mbLeft, shift);
}

void HeadlessBackend::MouseDown(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  Post(EventKind::MouseDown, window, x, y, button, shift);
}

void HeadlessBackend::MouseUp(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  Post(EventKind::MouseUp, window, x, y, button, shift);
}

void HeadlessBackend::Click(NativeWindow* window, int x, int y, TMouseButton button, TShiftState shift) {
  MouseMove(window, x, y, shift);
  MouseDown(window, x, y, button, shift);
  MouseUp(window, x, y, button, shift);
}

void HeadlessBackend::PostKey(EventKind kind, NativeWindow* window, std::uint16_t key, TShiftState shift) {
  InputEvent e;
  e.Kind = kind;
  e.Window = window;
  e.Key = key;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::KeyDown(NativeWindow* window, std::uint16_t key, TShiftState shift) {
  PostKey(EventKind::KeyDown, window, key, shift);
}

void HeadlessBackend::KeyUp(NativeWindow* window, std::uint16_t key, TShiftState shift) {
  PostKey(EventKind::KeyUp, window, key, shift);
}

void HeadlessBackend::Type(NativeWindow* window, const AnsiString& text, TShiftState shift) {
  InputEvent e;
  e.Kind = EventKind::Char;
  e.Window = window;
  e.Text = text;
  e.Shift = shift;
  Post(e);
}

void HeadlessBackend::PointerLeave() { Post(EventKind::PointerLeave, nullptr); }

void HeadlessBackend::Activate(NativeWindow* window, bool active) {
  Post(active ? EventKind::Activate : EventKind::Deactivate, window);
}

void HeadlessBackend::MoveWindow(NativeWindow* window, int x, int y) { Post(EventKind::WindowMoved, window, x, y); }

void HeadlessBackend::RequestClose(NativeWindow* window) { Post(EventKind::CloseRequest, window); }

void HeadlessBackend::ClearRecords() {
  tones_.clear();
  sleeps_.clear();
  messageBoxes_.clear();
  pointerShapes_.clear();
}

void HeadlessBackend::Forgotten(HeadlessWindow* window) {
  if (lastPress_ && lastPress_->Window == window) lastPress_.reset();
}
