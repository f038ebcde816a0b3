/*
 * Holds the backend in use as a plain pointer it does not own; CurrentBackend throws while none is
 * set, TryCurrentBackend returns null.
 */
#include "platform/os/Backend.h"

#include "platform/core/Exception.h"

namespace {
Backend* current = nullptr;
}

int Backend::MessageBox(const AnsiString&, const AnsiString&, unsigned) {
  throw Exception("the system has no message box");
}

Backend& CurrentBackend() {
  if (!current) throw Exception("no backend has been set");
  return *current;
}

Backend* TryCurrentBackend() { return current; }

void SetCurrentBackend(Backend* backend) { current = backend; }
