// Whether another thread could take a canvas's lock now: the lock is held by no one, or only by
// a thread that has let it go.
#pragma once

#include <thread>

#include "platform/graphics/Canvas.h"

inline bool LockFreeForAnotherThread(TCanvas& canvas) {
  bool taken = false;
  std::thread([&] {
    taken = canvas.TryLock();
    if (taken) canvas.Unlock();
  }).join();
  return taken;
}
