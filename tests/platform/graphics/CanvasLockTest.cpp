#include <gtest/gtest.h>

#include <thread>

#include "platform/graphics/Canvas.h"

namespace {

bool TryLockFromAnotherThread(TCanvas& canvas) {
  bool taken = false;
  std::thread([&] {
    taken = canvas.TryLock();
    if (taken) canvas.Unlock();
  }).join();
  return taken;
}

TEST(CanvasLock, TheSameThreadMayTakeTheLockAgain) {
  TCanvas canvas;
  canvas.Lock();
  canvas.Lock();
  EXPECT_TRUE(canvas.TryLock());
  canvas.Unlock();
  canvas.Unlock();
  EXPECT_FALSE(TryLockFromAnotherThread(canvas));
  canvas.Unlock();
  EXPECT_TRUE(TryLockFromAnotherThread(canvas));
}

}  // namespace
