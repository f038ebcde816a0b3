/*
 * Time counts from the monotonic reading taken at construction, so setting the system clock does
 * not move a deadline. Wait turns the deadline back into an absolute monotonic time and polls a
 * timer descriptor set to it; where that cannot be had, poll's own timeout does the work.
 */
#include "platform/backend/posix/DeadlineWait.h"

#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/timerfd.h>
#endif

#include <algorithm>
#include <climits>

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

std::int64_t MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

DeadlineWait::DeadlineWait() : originNs_(MonotonicNs()) {
#ifdef __linux__
  timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
#endif
}

DeadlineWait::~DeadlineWait() {
  if (timerFd_ >= 0) close(timerFd_);
}

std::int64_t DeadlineWait::NowMs() const { return (MonotonicNs() - originNs_) / kNsPerMs; }

void DeadlineWait::Wait(int fd, int otherFd, std::int64_t deadlineMs, std::vector<pollfd>* more) {
  std::vector<pollfd> p = {{fd, POLLIN, 0}, {otherFd, POLLIN, 0}, {timerFd_, POLLIN, 0}};
  if (more) p.insert(p.end(), more->begin(), more->end());
  // The timer's entry is left out by turning it off, so that the others keep their places.
  auto done = [&] {
    // The first three entries are the wait's own, so the caller's results start at index 3.
    if (more) std::copy(p.begin() + 3, p.end(), more->begin());
  };
  if (deadlineMs < 0) {
    p[2].fd = -1;
    poll(p.data(), p.size(), -1);
    done();
    return;
  }
#ifdef __linux__
  if (timerFd_ >= 0) {
    std::int64_t at = originNs_ + deadlineMs * kNsPerMs;
    itimerspec when{};
    // An origin of 5.3 s and a deadline of 1800 ms give 7.1 s: 7 and 100,000,000. A time already
    // past expires at once.
    when.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
    if (timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) {
      poll(p.data(), p.size(), -1);
      std::uint64_t expirations = 0;
      if (p[2].revents & POLLIN) (void)!read(timerFd_, &expirations, sizeof expirations);
      done();
      return;
    }
  }
#endif
  // Whole milliseconds, rounded up so that the wait does not end just before the deadline.
  std::int64_t left = (originNs_ + deadlineMs * kNsPerMs - MonotonicNs() + kNsPerMs - 1) / kNsPerMs;
  p[2].fd = -1;
  // With 1.2 ms left this is 2; a passed deadline gives 0, and poll returns without waiting.
  poll(p.data(), p.size(), static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX)));
  done();
}
