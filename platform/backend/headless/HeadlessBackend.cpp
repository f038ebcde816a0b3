/*
 * Simulates a window system in memory so that a program can run against scripted input and a fake
 * clock. The scripting methods queue events in screen pixels; WaitEvent hands them out one at a
 * time, and only then updates the cursor, judges double clicks, moves windows and converts
 * coordinates to the program's units. Time passes only through WaitEvent, tones, pauses and
 * AdvanceClock, so nothing really blocks. Windows hold a reference to their backend, which must
 * outlive them.
 */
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

HeadlessWindow::HeadlessWindow(HeadlessBackend& backend, const WindowOptions& options)
    : backend_(backend), options_(options), bounds_(options.Bounds), scale_(backend.Layout().ScaleAt(options.Bounds)) {}

// The backend keeps raw window pointers, such as the one in lastPress_, so a dying window has to
// report itself.
HeadlessWindow::~HeadlessWindow() { backend_.Forget(this); }

// While no screen is known the window keeps the scale that it has, a test's SetScale among it.
void HeadlessWindow::SetBounds(const TRect& screenBounds) {
  bounds_ = screenBounds;
  if (backend_.monitors_.empty()) return;
  const TScale scale = backend_.Layout().ScaleAt(bounds_);
  if (scale == scale_) return;
  // Set before the event is posted, so that whoever handles ScaleChanged already reads the new
  // scale from the window.
  scale_ = scale;
  InputEvent changed;
  changed.Kind = EventKind::ScaleChanged;
  changed.Window = this;
  backend_.Post(changed);
}

// Only the corner goes through the layout; the size is mapped on its own, so rounding cannot make
// it vary with the window's position.
TRect HeadlessWindow::ScreenBounds() const {
  const TPoint corner = backend_.Layout().CornerToPixels(bounds_);
  return {corner.X, corner.Y, corner.X + scale_.Map(bounds_.Width()), corner.Y + scale_.Map(bounds_.Height())};
}

void HeadlessWindow::Present(const TSurface& surface, const TRect& rect) {
  if (screen_.Width() != surface.Width() || screen_.Height() != surface.Height())
    screen_.Resize(surface.Width(), surface.Height());
  // The clip keeps the row copies inside both surfaces. Pixels outside the rectangle stay as
  // earlier calls left them.
  TRect r = rect.Intersect({0, 0, surface.Width(), surface.Height()});
  for (int y = r.Top; y < r.Bottom; ++y) std::copy(surface.Row(y) + r.Left, surface.Row(y) + r.Right, screen_.Row(y) + r.Left);
  // Records the rectangle as it was asked for, not the clipped one.
  presented_.push_back(rect);
}

HeadlessBackend::HeadlessBackend(TScale scale) {
  SetScale(scale);
  UseTextEngine(std::make_unique<SystemTextEngine>());
}

HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<NativeWindow> HeadlessBackend::CreateNativeWindow(const WindowOptions& options) {
  return Adopt(std::make_unique<HeadlessWindow>(*this, options));
}

// Queued events come first, then a due termination, then the jump to the deadline. A negative
// deadline means no limit.
bool HeadlessBackend::WaitEvent(InputEvent& event, std::int64_t deadline) {
  if (TakeQueued(event)) {
    bool mouse = event.Kind == EventKind::MouseDown || event.Kind == EventKind::MouseUp ||
                 event.Kind == EventKind::MouseMove;
    auto* window = static_cast<HeadlessWindow*>(event.Window);
    if (window && mouse) {
      const TRect b = window->ScreenBounds();
      // The cursor stays in screen pixels and must be set before JudgeDoubleClick, which measures
      // from it. A press at X 30 in a window whose left edge is at 100 puts it at 130; only
      // afterwards is the event's X unmapped.
      cursor_ = {b.Left + event.X, b.Top + event.Y};
      if (event.Kind == EventKind::MouseDown) JudgeDoubleClick(event);
      event.X = window->Scale().Unmap(event.X);
      event.Y = window->Scale().Unmap(event.Y);
    }
    // The window system has already put a moved window at its new place when it tells of it.
    if (window && event.Kind == EventKind::WindowMoved) {
      const TRect b = window->ScreenBounds();
      const TPoint corner = Layout().CornerToUnits(b.Offset(event.X - b.Left, event.Y - b.Top));
      event.X = corner.X;
      event.Y = corner.Y;
      const TRect units = window->Bounds();
      // Shifts the old bounds to keep the size in units. SetBounds may post ScaleChanged, which a
      // later call delivers.
      window->SetBounds(units.Offset(corner.X - units.Left, corner.Y - units.Top));
    }
    return true;
  }
  // With a termination at 300, a deadline of 500 stops the clock at 300 and quits, while a
  // deadline of 200 is simply reached.
  if (terminationAt_ >= 0 && !QuitRequested() && (deadline < 0 || terminationAt_ <= deadline)) {
    now_ = std::max(now_, terminationAt_);
    Terminate();
    return WaitEvent(event, deadline);
  }
  // Nothing scripted is left: time jumps to the deadline, as if the thread had slept until it.
  if (deadline >= 0) now_ = std::max(now_, deadline);
  // Without a deadline the clock stays put, and the call still returns instead of waiting for
  // input.
  return false;
}

int HeadlessBackend::MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  messageBoxes_.push_back({text, caption, flags});
  // The answer is IDOK whatever buttons the flags ask for.
  return nativeMessageBoxFits_ ? IDOK : 0;
}

void HeadlessBackend::Beep(int frequency, int durationMs) {
  if (QuitRequested()) return;
  // Recorded before Pass moves the clock, so the start time is right; the duration is the full one
  // even if a termination cuts the tone short.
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
  // Strictly before the end: from 100, a pause of 50 stops at 120 for a termination at 120, but
  // one at 150 lets the pause finish and is left to a later call.
  if (terminationAt_ >= 0 && terminationAt_ < end) {
    // AdvanceClock may have carried the clock past the termination time, and max keeps it from
    // running back.
    now_ = std::max(now_, terminationAt_);
    Terminate();
    return;
  }
  now_ = end;
}

void HeadlessBackend::RequestTermination(std::int64_t atMs) {
  terminationAt_ = atMs < 0 ? now_ : atMs;
  // A later time is only stored; WaitEvent and Pass act on it, AdvanceClock does not.
  if (terminationAt_ <= now_) Terminate();
}

void HeadlessBackend::Terminate() { RequestQuit(); }

// The classic platform's rule with its default settings: a press counts as the second of a
// pair within DoubleClickTime of the first and within DoubleClickReach pixels (of the window's
// scale) of it either way, on the same window with the same button; the press after a pair
// starts a new one.
void HeadlessBackend::JudgeDoubleClick(InputEvent& event) {
  const int reach = DoubleClickReach(event.Window->Scale());
  // Both limits are inclusive: 500 ms apart still pairs, 501 does not. The time is that of taking
  // the event, not of posting it.
  if (lastPress_ && lastPress_->Window == event.Window && lastPress_->Button == event.Button &&
      now_ - lastPress_->TimeMs <= DoubleClickTime && std::abs(cursor_.X - lastPress_->Screen.X) <= reach &&
      std::abs(cursor_.Y - lastPress_->Screen.Y) <= reach) {
    event.Shift |= ssDouble;
    lastPress_.reset();
    return;
  }
  // A press that completes no pair becomes the first of a possible new one.
  lastPress_ = Press{event.Window, event.Button, now_, cursor_};
}

void HeadlessBackend::Post(const InputEvent& event) { Enqueue(event); }

void HeadlessBackend::SetScreens(const std::vector<TRect>& screens) {
  // Windows that already exist keep their scale until their next SetBounds.
  monitors_.clear();
  for (const TRect& r : screens) monitors_.push_back({r, Scale()});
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

// Two calls at one point with no time between them make the second press a double click.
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

// The window's bounds change when WaitEvent takes the event, not here.
void HeadlessBackend::MoveWindow(NativeWindow* window, int x, int y) { Post(EventKind::WindowMoved, window, x, y); }

void HeadlessBackend::RequestClose(NativeWindow* window) { Post(EventKind::CloseRequest, window); }

// The clock, the queue and the remembered press are left alone, so a press before this call can
// still pair with one after it.
void HeadlessBackend::ClearRecords() {
  tones_.clear();
  sleeps_.clear();
  messageBoxes_.clear();
  pointerShapes_.clear();
}

// Otherwise a new window allocated at the same address could complete a double click begun on the
// old one.
void HeadlessBackend::Forgotten(HeadlessWindow* window) {
  if (lastPress_ && lastPress_->Window == window) lastPress_.reset();
}
