// The real backend on Linux: SDL2 with X11 underneath.
// Implemented:
//   windows: borderless, kept on top; tooltips that take no focus
//   input: mouse (double clicks with the square of DoubleClickReach), keys, typed text
//   presentation: X11 shared memory, surfaces at the screen's resolution shown 1:1
//   window move: the window manager's, or following the pointer without one
//   pointer shapes, clipboard
//   tones: SDL audio; pauses
//   wait: wakes at the deadline itself (posix/DeadlineWait)
//   end requests: SIGTERM, SIGINT, SIGHUP and the loss of the display as one Quit event
//     (posix/TerminationRequest), which cuts tones and pauses short
//   screens and scales: SDL's displays, one scale for all from Xft.dpi (quarter steps, capped so
//     that the compact window fits)
//   screen readers: AT-SPI (atspi/: the bridge module loaded once the desktop says assistive
//     technology is on, its D-Bus traffic served from this wait)
//   from os/BackendBase: the window list, the event queue (a freed window takes its events with
//     it), the text engine's lifetime, the screen layout, the one Quit per request
// Not implemented:
//   message box: SDL's draws no icon; the class library's own box is shown
//   scales per monitor, and any scale under Wayland
//   text: freetype/ draws it
// Construction fails when there is no display to show windows on, or none that it can draw on.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/os/BackendBase.h"
#include "platform/backend/posix/DeadlineWait.h"
#include "platform/backend/posix/TerminationRequest.h"

union SDL_Event;
struct SDL_Cursor;
class SdlAudio;
class SdlWindow;
class FreeTypeTextEngine;
class A11yStatusWatch;
class AccessBridge;

class SdlBackend : public BackendBase<SdlWindow> {
 public:
  // Raises Exception "cannot open a display (...)" when SDL has no real video driver.
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::int64_t NowMs() override;
  std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) override;
  bool WaitEvent(InputEvent& event, std::int64_t deadline) override;
  void SetCapture(NativeWindow* window) override;
  void SetPointerShape(PointerShape shape) override;
  // SDL's X11 box draws no icon, and it runs in a process of its own that outlives a killed
  // program: the class library draws the box in a window of ours instead.
  bool HasNativeMessageBox() const override { return false; }
  AnsiString ClipboardText() override;
  void SetClipboardText(const AnsiString& text) override;
  void Beep(int frequency, int durationMs) override;
  void Sleep(int ms) override;
  bool EndRequested() override;
  void Idle() override;

  // Called by SdlWindow.
  void BeginMove(SdlWindow& window);
  void AccessRootChanged(SdlWindow& window);
  bool AccessListening() const { return bridge_ != nullptr; }
  void RaiseAccessEvent(SdlWindow& window, const AccessEventData& event);

 private:
  std::vector<ScreenLayout::Monitor> Monitors() override;
  TPoint PointerPixels() override;
  void Forgotten(SdlWindow* window) override;
  void Translate(const SDL_Event& e);
  void FollowMove();
  void Flush();
  SdlWindow* FindWindow(std::uint32_t id) const;
  void Wait(std::int64_t until, int terminationFd);
  void StartAccessBridge();

  TerminationRequest termination_;
  DeadlineWait clock_;
  FreeTypeTextEngine* freeType_ = nullptr;  // the text engine, which lets its caches go when idle
  std::unique_ptr<SdlAudio> audio_;
  std::uint32_t buttons_ = 0;         // ssLeft, ssRight, ssMiddle of the buttons held
  SdlWindow* following_ = nullptr;    // moved with the pointer, without a window manager
  TPoint grab_;                       // the pointer's offset in the window being moved, screen pixels
  SdlWindow* swallowRelease_ = nullptr;  // the release that ends a move is not input
  int xfd_ = -1;                         // the X11 connection, once a window has shown it
  std::array<SDL_Cursor*, 4> cursors_{};  // the system's shapes, made when first shown
  std::unique_ptr<A11yStatusWatch> accessStatus_;  // until assistive technology is on
  std::unique_ptr<AccessBridge> bridge_;           // from then on
};
