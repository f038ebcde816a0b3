// The headless backend's list of windows and its queue: what a freed window leaves behind.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"

namespace {

TEST(HeadlessWindowList, AFreedWindowTakesItsQueuedEventsWithIt) {
  HeadlessBackend backend;
  auto kept = backend.CreateNativeWindow({{0, 0, 10, 10}, "kept"});
  auto freed = backend.CreateNativeWindow({{20, 0, 30, 10}, "freed"});
  backend.Click(freed.get(), 2, 3);
  backend.KeyDown(kept.get(), 'A');
  backend.RequestClose(freed.get());
  freed.reset();

  ASSERT_EQ(backend.Windows().size(), 1u);
  EXPECT_EQ(backend.Windows()[0], kept.get());
  InputEvent event;
  ASSERT_TRUE(backend.WaitEvent(event, 0));
  EXPECT_EQ(event.Kind, EventKind::KeyDown);
  EXPECT_EQ(event.Window, kept.get());
  EXPECT_FALSE(backend.WaitEvent(event, 0));
}

}  // namespace
