// The one thing that a window and the providers made for it share: the window's handle, and the
// window while it lives. Clients may hold providers after the window has gone and call them from
// any thread; each call is carried to the window's thread and finds the window gone
// (UIA_E_ELEMENTNOTAVAILABLE) rather than a freed one.
#pragma once

#include <functional>

#include "platform/backend/win32/UiaDeclarations.h"
#include "platform/backend/win32/UiaTarget.h"

class UiaAnchor {
 public:
  // Made on the window's thread.
  UiaAnchor(HWND window, UiaTarget* target);
  UiaAnchor(const UiaAnchor&) = delete;
  UiaAnchor& operator=(const UiaAnchor&) = delete;

  HWND Window() const { return window_; }
  // The window is going: every later call finds it gone. On the window's thread.
  void Detach() { target_ = nullptr; }
  // Runs call with the window on the window's thread (from another thread, through a message
  // that the window's procedure passes to Serve) and returns its result.
  HRESULT Call(const std::function<HRESULT(UiaTarget&)>& call);

  // The message that carries a call (registered, so that no other program's message has its
  // number); the window procedure answers it with Serve.
  static UINT CallMessage();
  static LRESULT Serve(LPARAM lParam);

 private:
  HRESULT CallHere(const std::function<HRESULT(UiaTarget&)>& call) const;

  HWND window_;
  DWORD thread_;
  UiaTarget* target_;
};
