// The native window of a windowed control: what a window class does with the messages that the
// control leaves to default processing. Plain controls get a plain window; a system class such
// as "EDIT" registers a factory for its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/os/Backend.h"
#include "platform/os/Messages.h"
#include "platform/core/Types.h"

class TWinControl;

struct TCreateParams {
  AnsiString Caption;
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  TWinControl* WndParent = nullptr;
  AnsiString WinClassName;  // the control's own class
  AnsiString SysClassName;  // the system class it superclasses; empty for a plain window
};

class TWindowHandle {
 public:
  TWindowHandle(TWinControl& control, const TCreateParams& params);
  virtual ~TWindowHandle();
  TWindowHandle(const TWindowHandle&) = delete;
  TWindowHandle& operator=(const TWindowHandle&) = delete;

  TWinControl& Control() const { return control_; }
  std::uint32_t Style() const { return style_; }
  void SetStyle(std::uint32_t style) { style_ = style; }
  std::uint32_t ExStyle() const { return exStyle_; }
  void SetExStyle(std::uint32_t style) { exStyle_ = style; }
  const AnsiString& WindowText() const { return text_; }

  // The class's window procedure. The plain window keeps the text and does nothing else.
  virtual void WindowProc(TMessage& message);
  // The pointer's shape over a window of this class whose control asks for none of its own.
  virtual PointerShape ClassPointerShape() const { return PointerShape::Arrow; }
  // The width of the frame that the window's style draws inside its bounds, outside its client
  // area: the sunken edge (2 units) or the plain border (1).
  int EdgeWidth() const;

 protected:
  // Sends WM_COMMAND with the code to the parent, which reflects it to the control as CN_COMMAND.
  void NotifyParent(unsigned code);
  void StoreText(const AnsiString& text) { text_ = text; }

 private:
  TWinControl& control_;
  std::uint32_t style_;
  std::uint32_t exStyle_;
  AnsiString text_;
};

using TWindowClassFactory = std::function<std::unique_ptr<TWindowHandle>(TWinControl&, const TCreateParams&)>;

// Makes a system window class known by name (case-insensitive).
void RegisterWindowClass(const AnsiString& name, TWindowClassFactory factory);
bool IsWindowClassRegistered(const AnsiString& name);
// A window of params.SysClassName, or a plain one when that is empty. An unknown class raises
// EInvalidOperation.
std::unique_ptr<TWindowHandle> CreateWindowOfClass(TWinControl& control, const TCreateParams& params);
