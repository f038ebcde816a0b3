/*
 * Holds the one backend that platform functions run on; the pointer is borrowed and never deleted
 * here.
 */
#include "platform/Backend.h"

#include "platform/Exception.h"

namespace {
Backend* current = nullptr;
}

Backend& CurrentBackend() {
  if (!current) throw Exception("no backend has been set");
  return *current;
}

Backend* TryCurrentBackend() { return current; }

void SetCurrentBackend(Backend* backend) { current = backend; }
