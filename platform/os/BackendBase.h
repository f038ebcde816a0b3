// What every backend keeps the same way, whatever its OS: the list of its windows, the events
// queued for the program, the text engine it brings, the screens with their scales (the pointer
// and the screens' areas in units through them), and the one Quit event given for a request to
// end. A backend derives from it with its own window class and adds only what its
// system does differently.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/Scale.h"
#include "platform/graphics/TextEngine.h"
#include "platform/os/Backend.h"
#include "platform/os/ScreenLayout.h"

template <class Window>
class BackendBase : public Backend {
 public:
  ~BackendBase() override {
    if (TryCurrentBackend() == this) SetCurrentBackend(nullptr);
    ReleaseTextEngine();
  }

  bool EndRequested() override { return quitRequested_; }

  const std::vector<Window*>& Windows() const { return windows_; }

  // The system's scale: every screen's on a system that has one, and that of every place while
  // no screen is known.
  TScale Scale() const { return scale_; }
  // The screens now, each with its scale.
  ScreenLayout Layout() { return ScreenLayout(Monitors(), scale_); }
  TPoint CursorPos() override { return Layout().PointToUnits(PointerPixels()); }
  std::vector<TRect> ScreenRects() override { return Layout().UnitRects(); }
  // Half the side of the square around a first press in which a second one makes a double
  // click, in the pixels of a screen of the scale: the Windows default of 4 pixels a side at
  // 96 dpi (SM_CXDOUBLECLK), scaled to the screen's dpi as a per-monitor-aware program reads it
  // (GetSystemMetricsForDpi: 4 dpi / 96), so 2 at 1 and 1.25, 3 at 1.5 and 1.75, 4 at 2.
  static int DoubleClickReach(TScale scale) { return scale.Quarters() / 2; }

  // Called by a window's destructor: the window leaves the list, and the events queued for it
  // go with it, so that none reaches the program with a freed window.
  void Forget(Window* window) {
    std::erase(windows_, window);
    std::erase_if(events_, [window](const InputEvent& e) { return e.Window == window; });
    Forgotten(window);
  }

 protected:
  BackendBase() = default;

  // Makes the engine the current one for the backend's lifetime.
  void UseTextEngine(std::unique_ptr<TextEngine> engine) {
    ReleaseTextEngine();
    textEngine_ = std::move(engine);
    SetCurrentTextEngine(textEngine_.get());
  }
  void ReleaseTextEngine() {
    if (textEngine_ && TryCurrentTextEngine() == textEngine_.get()) SetCurrentTextEngine(nullptr);
    textEngine_.reset();
  }

  void SetScale(TScale scale) { scale_ = scale; }
  // The monitors in the system's pixels with their scales; empty when they cannot be known.
  virtual std::vector<ScreenLayout::Monitor> Monitors() = 0;
  // Where the pointer is, in the system's pixels.
  virtual TPoint PointerPixels() = 0;

  std::unique_ptr<Window> Adopt(std::unique_ptr<Window> window) {
    windows_.push_back(window.get());
    return window;
  }

  void Enqueue(InputEvent event) { events_.push_back(std::move(event)); }
  bool HasQueued() const { return !events_.empty(); }
  // The oldest queued event, or false when none is queued.
  bool TakeQueued(InputEvent& event) {
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    return true;
  }

  // The system asks the program to end: one Quit event, however often it asks, ahead of what
  // waits (the program is on its way out); from now on EndRequested is true, and tones and
  // pauses return at once.
  void RequestQuit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    InputEvent quit;
    quit.Kind = EventKind::Quit;
    events_.push_front(std::move(quit));
  }
  bool QuitRequested() const { return quitRequested_; }

  // What else a backend lets go of with a freed window.
  virtual void Forgotten(Window* window) { (void)window; }

 private:
  std::vector<Window*> windows_;
  std::deque<InputEvent> events_;
  std::unique_ptr<TextEngine> textEngine_;
  TScale scale_;
  bool quitRequested_ = false;
};
