// The window timer on the fake clock: absolute deadlines, pause and resume, missed ticks, and a
// loop that waits for the next deadline instead of polling.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exception.h"
#include "platform/os/Os.h"
#include "platform/os/Timer.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Each test starts with a running timer whose handler records the fake clock's time when the tick
// is handled, so a late delivery shows up as a later number. Tests that assign their own OnTimer
// replace this handler and must fill ticks themselves.
class TimerTest : public ::testing::Test {
 protected:
  TimerTest() {
    timer = new TTimer(&app.App());
    timer->OnTimer = [this](TObject* sender) {
      EXPECT_EQ(sender, timer);
      ticks.push_back(app.Backend().NowMs());
    };
  }

  HeadlessApp app;
  TTimer* timer = nullptr;
  std::vector<std::int64_t> ticks;
};

TEST_F(TimerTest, TicksFallOnWholeIntervalsFromTheStart) {
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  app.App().RunUntil(3500);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

// The clock jumps to 1300 after the first tick, yet the next one still comes at 2000. A wait begun
// anew after the jump would end at 2300.
TEST_F(TimerTest, LateHandlingDoesNotMoveLaterDeadlines) {
  app.App().RunUntil(1000);
  app.Backend().AdvanceClock(300);  // the thread was busy elsewhere
  app.App().RunUntil(3000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

// The 500 ms left at the pause are not kept: resuming at 5200 gives 6200, not 5700.
TEST_F(TimerTest, PauseStopsTheTicksAndResumeStartsAFreshPeriod) {
  app.App().RunUntil(2500);
  timer->SetEnabled(false);
  app.App().RunUntil(5200);
  timer->SetEnabled(true);
  app.App().RunUntil(7300);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 6200, 7200}));
}

// Had SetEnabled(true) restarted the period at 1500, the second tick would come at 2500. The new
// interval counts from the call at 2100, which gives 2600 and 3100; a tick due exactly at the end
// of RunUntil still runs.
TEST_F(TimerTest, EnablingAnEnabledTimerChangesNothingButANewIntervalRestarts) {
  app.App().RunUntil(1500);
  timer->SetEnabled(true);
  app.App().RunUntil(2100);
  timer->SetInterval(500);
  app.App().RunUntil(3100);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 2600, 3100}));
}

// The sleep carries the clock from 1000 to 4500, past the deadlines at 2000, 3000 and 4000. They
// collapse into one tick at 4500, and the next falls on 5000, not 5500.
TEST_F(TimerTest, TicksMissedWhileBusyAreDeliveredOnceThenTheGridResumes) {
  bool first = true;
  timer->OnTimer = [&](TObject*) {
    ticks.push_back(app.Backend().NowMs());
    if (first) Sleep(3500);  // blocks the thread, as a long alarm does
    first = false;
  };
  app.App().RunUntil(6500);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 4500, 5000, 6000}));
}

TEST_F(TimerTest, NoTicksWithoutInterval) {
  timer->SetInterval(0);
  app.App().RunUntil(5000);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, ATimerMayFreeItselfInItsHandler) {
  timer->OnTimer = [&](TObject* sender) {
    ticks.push_back(app.Backend().NowMs());
    // The delete stays the handler's last statement, and the fixture's timer pointer dangles from
    // here on, so later code in this test must not use it.
    delete static_cast<TTimer*>(sender);
  };
  app.App().RunUntil(3000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
}

TEST_F(TimerTest, AnExceptionFromTheHandlerIsReportedAndTheTimerGoesOn) {
  app.App().SetTitle("Zorvik");
  timer->OnTimer = [&](TObject*) {
    ticks.push_back(app.Backend().NowMs());
    throw Exception("tick failed");
  };
  app.App().RunUntil(2000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000}));
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 2u);
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Text, "tick failed");
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Caption, "Zorvik");
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Flags, MB_OK | MB_ICONERROR);
}

// Counts how the loop waits: every wait with a deadline in the future is one wake-up.
class CountingBackend : public HeadlessBackend {
 public:
  bool WaitEvent(InputEvent& event, std::int64_t deadline) override {
    // A negative deadline counts as a wait too; one that is already due does not.
    if (deadline < 0 || deadline > NowMs()) ++waits;
    return HeadlessBackend::WaitEvent(event, deadline);
  }
  int waits = 0;
};

TEST(TimerLoop, AnIdleLoopWithOneTimerWakesOncePerTick) {
  CountingBackend backend;
  SetCurrentBackend(&backend);
  {
    // The inner scope destroys the timer and the application while their backend is still the
    // current one.
    TApplication application;
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    application.RunUntil(10000);
    EXPECT_EQ(ticks, 10);
    // A loop that polled would need more than ten waits for its ten ticks.
    EXPECT_EQ(backend.waits, 10);
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
