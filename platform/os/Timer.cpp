/*
 * Keeps every living timer in one list of plain pointers, which the constructor joins and the
 * destructor leaves. A message loop can wait until EarliestDeadline and then call FireNextDue
 * until it returns false, since each call fires one timer at most.
 */
#include "platform/os/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/os/Backend.h"

namespace {

std::vector<TTimer*>& AllTimers() {
  static std::vector<TTimer*> timers;
  return timers;
}

std::int64_t Now() {
  Backend* backend = TryCurrentBackend();
  return backend ? backend->NowMs() : 0;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  AllTimers().push_back(this);
  Restart();
}

TTimer::~TTimer() { std::erase(AllTimers(), this); }

void TTimer::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Restart();
}

void TTimer::SetInterval(unsigned value) {
  if (interval_ == value) return;
  interval_ = value;
  Restart();
}

void TTimer::Restart() {
  start_ = Now();
  next_ = start_ + interval_;
}

void TTimer::Timer() { CallEvent(OnTimer, this); }

std::int64_t TTimer::EarliestDeadline() {
  std::int64_t earliest = -1;
  for (const TTimer* t : AllTimers()) {
    std::int64_t tick = t->NextTick();
    if (tick >= 0 && (earliest < 0 || tick < earliest)) earliest = tick;
  }
  return earliest;
}

bool TTimer::FireNextDue(std::int64_t nowMs) {
  TTimer* due = nullptr;
  for (TTimer* t : AllTimers())
    if (t->running() && t->next_ <= nowMs && (!due || t->next_ < due->next_)) due = t;
  if (!due) return false;
  // The next deadline is the first one after now, so the ticks missed meanwhile are dropped.
  std::int64_t interval = due->interval_;
  // With start 1000, interval 100 and now 1350 the next tick is 1000 + (3 + 1) * 100 = 1400. It is
  // set before the handler runs, so a Restart from within the handler is not overwritten.
  due->next_ = due->start_ + ((nowMs - due->start_) / interval + 1) * interval;
  due->Timer();
  return true;
}
