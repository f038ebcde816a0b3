// The test backend: everything in memory, scripted by the tests and recorded for them.
// Implemented:
//   windows: in memory, with their bounds, title, icon and visibility; tooltips
//   input: scripted mouse (double clicks with the square of the window's scale), keys, typed
//     text, pointer leaving, activation, moves and close requests by the window system
//   presentation: the presented pixels kept per window (Screen), 1:1 at the window's scale
//   window move: counted
//   pointer shapes, clipboard, message box: recorded; the system's box may be switched off or
//     made too large for the screen
//   tones and pauses: recorded, on a fake clock that tests advance
//   wait: the fake clock jumps to the deadline
//   end requests: a termination at a fake time as one Quit event, which cuts tones and pauses
//     short
//   screens and scales: none until a test gives some; each with its own scale (SetMonitors), a
//     window at the scale of the screen that holds it
//   from os/BackendBase: the window list, the event queue (a freed window takes its events with
//     it), the text engine's lifetime, the screen layout, the one Quit per request
//   text: the system's text engine (FreeType on Linux, GDI on Windows), current for its lifetime
// Not implemented:
//   the system's move loop (the request is counted, the window stays)
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/BackendBase.h"

class HeadlessBackend;

class HeadlessWindow : public NativeWindow {
 public:
  // At the scale of the backend's screen that holds the bounds.
  HeadlessWindow(HeadlessBackend& backend, const WindowOptions& options);
  ~HeadlessWindow() override;

  // On a screen of another scale the window takes that scale, and the backend posts
  // ScaleChanged, as a per-monitor-aware system does.
  void SetBounds(const TRect& screenBounds) override;
  TRect Bounds() const override { return bounds_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetTitle(const AnsiString& title) override { options_.Title = title; }
  void SetIcon(const TSurface& icon) override { icon_ = icon; }
  TScale Scale() const override { return scale_; }
  // The screen's dpi changed under the window; the test posts ScaleChanged.
  void SetScale(TScale scale) { scale_ = scale; }
  void Present(const TSurface& surface, const TRect& rect) override;
  void BeginSystemMove() override { ++moveRequests_; }
  void SetAccessRoot(AccessRoot* root) override { accessRoot_ = root; }
  bool AccessListening() const override { return accessListening_; }
  void RaiseAccessEvent(const AccessEventData& event) override { accessEvents_.push_back(event); }

  const WindowOptions& Options() const { return options_; }
  // Where the window is on the screens, in their pixels: its corner mapped on its screen, its
  // size at its scale.
  TRect ScreenBounds() const;
  bool Visible() const { return visible_; }
  const TSurface& Icon() const { return icon_; }
  // What the screen shows of this window: the presented pixels of its surface.
  const TSurface& Screen() const { return screen_; }
  const std::vector<TRect>& Presented() const { return presented_; }
  void ClearPresented() { presented_.clear(); }
  int MoveRequests() const { return moveRequests_; }
  // Accessibility: the tree the form gave (nullptr when none), a client that listens or not
  // (off at first, as on a desktop without a screen reader), and the events reported meanwhile.
  AccessRoot* AccessTree() const { return accessRoot_; }
  void SetAccessListening(bool value) { accessListening_ = value; }
  const std::vector<AccessEventData>& AccessEvents() const { return accessEvents_; }
  void ClearAccessEvents() { accessEvents_.clear(); }

 private:
  HeadlessBackend& backend_;
  WindowOptions options_;
  TRect bounds_;
  TScale scale_;
  bool visible_ = false;
  TSurface icon_;
  TSurface screen_;
  std::vector<TRect> presented_;
  int moveRequests_ = 0;
  AccessRoot* accessRoot_ = nullptr;
  bool accessListening_ = false;
  std::vector<AccessEventData> accessEvents_;
};

class HeadlessBackend : public BackendBase<HeadlessWindow> {
 public:
  struct Tone {
    int Frequency;
    int DurationMs;
    std::int64_t StartMs;
  };
  struct MessageBoxCall {
    AnsiString Text;
    AnsiString Caption;
    unsigned Flags;
  };

  // The longest time between the presses of a double click, the classic platform's default.
  static constexpr int DoubleClickTime = 500;

  // scale: that of every screen that SetScreens gives, and of every place while none is known.
  explicit HeadlessBackend(TScale scale = {});
  ~HeadlessBackend() override;

  std::int64_t NowMs() override { return now_; }
  std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) override;
  bool WaitEvent(InputEvent& event, std::int64_t deadline) override;
  void SetCapture(NativeWindow* window) override { capture_ = window; }
  void SetPointerShape(PointerShape shape) override { pointerShapes_.push_back(shape); }
  bool HasNativeMessageBox() const override { return nativeMessageBox_; }
  int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) override;
  AnsiString ClipboardText() override { return clipboard_; }
  void SetClipboardText(const AnsiString& text) override { clipboard_ = text; }
  void Beep(int frequency, int durationMs) override;
  void Sleep(int ms) override;

  // Scripting.
  void Post(const InputEvent& event);
  // No screens until a test gives some (their pixels): placement then keeps every position as
  // asked. SetScreens gives them the backend's scale, SetMonitors each its own.
  void SetScreens(const std::vector<TRect>& screens);
  void SetMonitors(std::vector<ScreenLayout::Monitor> monitors) { monitors_ = std::move(monitors); }
  // Off: the backend has no box of the system's, so that the class library shows its own on the
  // headless windows; MessageBoxes() records only the system's boxes.
  void SetNativeMessageBox(bool value) { nativeMessageBox_ = value; }
  // The system's box would be larger than the screen: MessageBox records the call and returns 0.
  void SetNativeMessageBoxFits(bool value) { nativeMessageBoxFits_ = value; }
  void AdvanceClock(std::int64_t ms) { now_ += ms; }
  // Input on a window, at its client coordinates in screen pixels; each posts one event.
  void MouseMove(NativeWindow* window, int x, int y, TShiftState shift = 0);
  void MouseDown(NativeWindow* window, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseUp(NativeWindow* window, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  // Move, press and release at one point.
  void Click(NativeWindow* window, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void KeyDown(NativeWindow* window, std::uint16_t key, TShiftState shift = 0);
  void KeyUp(NativeWindow* window, std::uint16_t key, TShiftState shift = 0);
  // Typed text (1251), as one Char event.
  void Type(NativeWindow* window, const AnsiString& text, TShiftState shift = 0);
  void PointerLeave();
  // The window system gives the window the keyboard or takes it away.
  void Activate(NativeWindow* window, bool active);
  // The window system moved the window's corner to a place on the screens (their pixels).
  void MoveWindow(NativeWindow* window, int x, int y);
  void RequestClose(NativeWindow* window);
  // The system asks the program to end at fake time atMs (now when negative): a Quit event
  // comes then, even in the middle of a tone or a pause, which ends there; later tones and
  // pauses return at once and are not recorded.
  void RequestTermination(std::int64_t atMs = -1);

  // Records.
  const std::vector<Tone>& Tones() const { return tones_; }
  const std::vector<int>& Sleeps() const { return sleeps_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
  NativeWindow* Capture() const { return capture_; }
  // Every shape the pointer was given, in order.
  const std::vector<PointerShape>& PointerShapes() const { return pointerShapes_; }
  void ClearRecords();

 private:
  struct Press {
    NativeWindow* Window;
    TMouseButton Button;
    std::int64_t TimeMs;
    TPoint Screen;
  };

  friend class HeadlessWindow;

  std::vector<ScreenLayout::Monitor> Monitors() override { return monitors_; }
  TPoint PointerPixels() override { return cursor_; }
  // Marks a press that makes a double click with the one before it.
  void JudgeDoubleClick(InputEvent& event);
  void Forgotten(HeadlessWindow* window) override;
  // Lets the clock run on by ms, or up to the termination request if it comes first.
  void Pass(int ms);
  void Terminate();
  void Post(EventKind kind, NativeWindow* window, int x = 0, int y = 0, TMouseButton button = mbLeft,
            TShiftState shift = 0);
  void PostKey(EventKind kind, NativeWindow* window, std::uint16_t key, TShiftState shift);

  std::int64_t terminationAt_ = -1;
  std::int64_t now_ = 0;
  TPoint cursor_;
  std::optional<Press> lastPress_;
  std::vector<ScreenLayout::Monitor> monitors_;
  NativeWindow* capture_ = nullptr;
  AnsiString clipboard_;
  std::vector<Tone> tones_;
  std::vector<int> sleeps_;
  std::vector<MessageBoxCall> messageBoxes_;
  std::vector<PointerShape> pointerShapes_;
  bool nativeMessageBox_ = true;
  bool nativeMessageBoxFits_ = true;
};
