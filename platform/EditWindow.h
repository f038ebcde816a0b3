// The native single-line edit window (system class "EDIT"): a text-entry field that a windowed
// control gets as its window when it superclasses "EDIT". It answers the edit messages, takes
// keys, typed characters and the mouse, and paints its text area.
#pragma once

#include <memory>

#include "platform/TextEntry.h"
#include "platform/Timer.h"
#include "platform/WindowHandle.h"

class TEditWindow : public TWindowHandle {
 public:
  TEditWindow(TWinControl& control, const TCreateParams& params);
  ~TEditWindow() override;

  void WindowProc(TMessage& message) override;
  const TextEntry& Entry() const { return entry_; }

 private:
  TRect TextArea() const;
  void Paint();
  void SetFocused(bool focused);

  TextEntry entry_;
  TRect formatRect_;
  bool formatRectSet_ = false;
  std::unique_ptr<TTimer> blink_;
};

// Makes "EDIT" known to CreateWindowOfClass; calling it again does nothing.
void RegisterEditWindowClass();
