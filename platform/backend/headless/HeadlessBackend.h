// The test backend: a fake clock, scripted input, windows that live in memory, and a record of
// every tone, pause and message box. It brings the system's text engine (FreeType on Linux, GDI
// on Windows) and makes it current for its lifetime. Like a real screen it can have a scale (see
// TScale): the windows' surfaces are then at the screen's resolution, shown 1:1, and everything
// scripted is in screen pixels.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/BackendBase.h"

class HeadlessWindow : public NativeWindow {
 public:
  explicit HeadlessWindow(const WindowOptions& options, TScale scale = {})
      : options_(options), bounds_(options.Bounds), scale_(scale) {}

  void SetBounds(const TRect& screenBounds) override { bounds_ = screenBounds; }
  TRect Bounds() const override { return bounds_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetTitle(const AnsiString& title) override { options_.Title = title; }
  void SetIcon(const TSurface& icon) override { icon_ = icon; }
  TScale Scale() const override { return scale_; }
  // The screen's dpi changed under the window (a move to another monitor); the backend posts
  // ScaleChanged.
  void SetScale(TScale scale) { scale_ = scale; }
  void Present(const TSurface& surface, const TRect& rect) override;
  void BeginSystemMove() override { ++moveRequests_; }
  void SetAccessRoot(AccessRoot* root) override { accessRoot_ = root; }
  bool AccessListening() const override { return accessListening_; }
  void RaiseAccessEvent(const AccessEventData& event) override { accessEvents_.push_back(event); }

  const WindowOptions& Options() const { return options_; }
  // Where the window is on the screen, in screen pixels: its mapped position and mapped size.
  TRect ScreenBounds() const {
    const int left = scale_.Map(bounds_.Left), top = scale_.Map(bounds_.Top);
    return {left, top, left + scale_.Map(bounds_.Width()), top + scale_.Map(bounds_.Height())};
  }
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

  explicit HeadlessBackend(TScale scale = {});
  ~HeadlessBackend() override;

  std::int64_t NowMs() override { return now_; }
  std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) override;
  bool WaitEvent(InputEvent& event, std::int64_t deadline) override;
  TPoint CursorPos() override { return {ToProgram(cursor_.X), ToProgram(cursor_.Y)}; }
  std::vector<TRect> ScreenRects() override;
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
  void SetCursorPos(TPoint screen) { cursor_ = screen; }
  // No screens until a test gives some (screen pixels): placement then keeps every position as
  // asked.
  void SetScreens(std::vector<TRect> screens) { screens_ = std::move(screens); }
  // Off: the backend has no box of the system's, so that the class library shows its own on the
  // headless windows; MessageBoxes() records only the system's boxes.
  void SetNativeMessageBox(bool value) { nativeMessageBox_ = value; }
  // The system's box would be larger than the screen: MessageBox records the call and returns 0.
  void SetNativeMessageBoxFits(bool value) { nativeMessageBoxFits_ = value; }
  void AdvanceClock(std::int64_t ms) { now_ += ms; }
  bool HasPendingEvents() const { return HasQueued(); }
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
  // The window system moved the window to a screen position (screen pixels).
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
  std::vector<TRect> screens_;
  NativeWindow* capture_ = nullptr;
  AnsiString clipboard_;
  std::vector<Tone> tones_;
  std::vector<int> sleeps_;
  std::vector<MessageBoxCall> messageBoxes_;
  std::vector<PointerShape> pointerShapes_;
  bool nativeMessageBox_ = true;
  bool nativeMessageBoxFits_ = true;
};
