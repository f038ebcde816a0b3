#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>

#include "platform/backend/freetype/FreeTypeTextEngine.h"

namespace {

class OwnedHeadlessWindow : public HeadlessWindow {
 public:
  OwnedHeadlessWindow(HeadlessBackend& backend, const WindowOptions& options)
      : HeadlessWindow(options), backend_(backend) {}
  ~OwnedHeadlessWindow() override { backend_.Forget(this); }

 private:
  HeadlessBackend& backend_;
};

}  // namespace

void HeadlessWindow::Present(const TSurface& surface, const TRect& rect) {
  if (screen_.Width() != surface.Width() || screen_.Height() != surface.Height())
    screen_.Resize(surface.Width(), surface.Height());
  TRect r = rect.Intersect({0, 0, surface.Width(), surface.Height()});
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) screen_.SetPixel(x, y, surface.Pixel(x, y));
  presented_.push_back(rect);
}

HeadlessBackend::HeadlessBackend() : textEngine_(std::make_unique<FreeTypeTextEngine>()) {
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
    if (event.Window && event.Kind != EventKind::WindowMoved) {
      TRect b = event.Window->Bounds();
      cursor_ = {b.Left + event.X, b.Top + event.Y};
    }
    return true;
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
  tones_.push_back({frequency, durationMs, now_});
  now_ += std::max(durationMs, 0);
}

void HeadlessBackend::Sleep(int ms) {
  sleeps_.push_back(ms);
  now_ += std::max(ms, 0);
}

void HeadlessBackend::Post(const InputEvent& event) { events_.push_back(event); }

void HeadlessBackend::ClearRecords() {
  tones_.clear();
  sleeps_.clear();
  messageBoxes_.clear();
}

void HeadlessBackend::Forget(HeadlessWindow* window) { std::erase(windows_, window); }
