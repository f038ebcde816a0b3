#include "platform/os/Backend.h"

#include "platform/core/Exception.h"

namespace {
Backend* current = nullptr;
}

Backend& CurrentBackend() {
  if (!current) throw Exception("no backend has been set");
  return *current;
}

Backend* TryCurrentBackend() { return current; }

void SetCurrentBackend(Backend* backend) { current = backend; }
