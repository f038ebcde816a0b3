// The native single-line edit window (system class "EDIT"): a text-entry field that a windowed
// control gets as its window when it superclasses "EDIT". It answers the edit messages, takes
// keys, typed characters and the mouse, and paints its text area.
#pragma once

#include <memory>

#include "platform/widgets/TextEntry.h"
#include "platform/os/Timer.h"
#include "platform/ui/WindowHandle.h"

class TEditWindow : public TWindowHandle {
 public:
  TEditWindow(TWinControl& control, const TCreateParams& params);
  ~TEditWindow() override;

  void WindowProc(TMessage& message) override;
  PointerShape ClassPointerShape() const override { return PointerShape::IBeam; }
  const TextEntry& Entry() const { return entry_; }
  // Whether a timer runs for the caret's blink: only while the window has the focus and its
  // caret can be seen.
  bool Blinking() const { return blink_->Enabled(); }

 private:
  TRect TextArea() const;
  void Paint();
  void SetFocused(bool focused);
  void ButtonDown(const TMessage& message, bool doubleClick);
  void Invalidate(const TRect& rect);
  bool CaretOnScreen() const;
  void RestartBlink();
  void Blink();

  TextEntry entry_;
  TRect formatRect_;
  bool formatRectSet_ = false;
  std::unique_ptr<TTimer> blink_;
  bool capturing_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Makes "EDIT" known to CreateWindowOfClass; calling it again does nothing.
void RegisterEditWindowClass();
