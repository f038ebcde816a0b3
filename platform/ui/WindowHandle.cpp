/*
 * Keeps a registry of window factories keyed by lowercased class name, along with the plain window
 * that serves when no system class is asked for. Creation parameters reach CreateWindowOfClass,
 * which chooses by SysClassName, so a factory has to be registered before a window of its class is
 * requested. The base window copies only the styles and caption from those parameters.
 */
#include "platform/ui/WindowHandle.h"

#include <map>

#include "platform/core/Exception.h"
#include "platform/ui/WinControl.h"

namespace {

// A function-local static is built on first use, so registration also works from another file's
// static initialiser.
std::map<AnsiString, TWindowClassFactory>& Classes() {
  static std::map<AnsiString, TWindowClassFactory> classes;
  return classes;
}

}  // namespace

TWindowHandle::TWindowHandle(TWinControl& control, const TCreateParams& params)
    : control_(control), style_(params.Style), exStyle_(params.ExStyle), text_(params.Caption) {}

int TWindowHandle::EdgeWidth() const {
  if (exStyle_ & WS_EX_CLIENTEDGE) return 2;
  return (style_ & WS_BORDER) ? 1 : 0;
}

TWindowHandle::~TWindowHandle() = default;

void TWindowHandle::WindowProc(TMessage& message) { AnswerTextMessage(message, text_); }

void TWindowHandle::NotifyParent(unsigned code) {
  if (TWinControl* parent = control_.Parent())
    parent->Perform(WM_COMMAND, MakeWParam(0, code), reinterpret_cast<std::intptr_t>(this));
}

void RegisterWindowClass(const AnsiString& name, TWindowClassFactory factory) {
  // Registering a name again replaces its factory for later windows; those already made are
  // unaffected.
  Classes()[LowerCase(name)] = std::move(factory);
}

bool IsWindowClassRegistered(const AnsiString& name) { return Classes().count(LowerCase(name)) != 0; }

std::unique_ptr<TWindowHandle> CreateWindowOfClass(TWinControl& control, const TCreateParams& params) {
  if (params.SysClassName.empty()) return std::make_unique<TWindowHandle>(control, params);
  auto it = Classes().find(LowerCase(params.SysClassName));
  if (it == Classes().end())
    throw EInvalidOperation(FormatMessage("Window class '%s' is not registered", params.SysClassName));
  return it->second(control, params);
}
