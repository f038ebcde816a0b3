/*
 * Checks that one thread can nest a canvas's lock and that another thread gets it only after the
 * last matching unlock.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"
#include "tests/support/CanvasLockProbe.h"

namespace {

TEST(CanvasLock, TheSameThreadMayTakeTheLockAgain) {
  TCanvas canvas;
  canvas.Lock();
  canvas.Lock();
  EXPECT_TRUE(canvas.TryLock());
  canvas.Unlock();
  canvas.Unlock();
  EXPECT_FALSE(LockFreeForAnotherThread(canvas));
  canvas.Unlock();
  EXPECT_TRUE(LockFreeForAnotherThread(canvas));
}

}  // namespace
