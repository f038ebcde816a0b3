// A window timer: OnTimer every Interval milliseconds while Enabled, driven by the message loop.
// Ticks fall on absolute deadlines (start + n x Interval), so they do not drift; enabling the
// timer or changing its interval starts the period afresh; ticks that fall due while the
// thread is busy are delivered once, and the rest of them are dropped.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);
  TNotifyEvent OnTimer;

  // The next deadline on the backend's clock, or -1 while the timer does not run.
  std::int64_t NextTick() const { return running() ? next_ : -1; }

  // For the message loop: the earliest deadline of all timers (-1: none), and firing the timer
  // that is due first (false when none is due at nowMs).
  static std::int64_t EarliestDeadline();
  static bool FireNextDue(std::int64_t nowMs);

 protected:
  virtual void Timer();

 private:
  bool running() const { return enabled_ && interval_ > 0; }
  void Restart();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::int64_t start_ = 0;
  std::int64_t next_ = 0;
};
