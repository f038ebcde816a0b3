// The backend's clock, and a wait for a file descriptor or a deadline on that clock that wakes
// at the deadline itself. poll takes whole milliseconds, counted from a clock reading that is
// already up to a millisecond old, and lets the kernel add 0.1% of the timeout to gather
// wake-ups: a one-second tick came up to 2 ms late. A timer on the absolute deadline has no
// such slack.
#pragma once

#include <poll.h>

#include <cstdint>
#include <vector>

class DeadlineWait {
 public:
  DeadlineWait();  // the clock starts at 0 now
  ~DeadlineWait();
  DeadlineWait(const DeadlineWait&) = delete;
  DeadlineWait& operator=(const DeadlineWait&) = delete;

  std::int64_t NowMs() const;
  // Returns when fd or otherFd has something to read or the clock has reached deadlineMs
  // (negative: no deadline), or a little earlier on a signal. A negative descriptor is not
  // watched, so Wait(-1, -1, deadline) sleeps until the deadline. The descriptors in more are
  // watched for what they ask, and their revents set.
  void Wait(int fd, int otherFd, std::int64_t deadlineMs, std::vector<pollfd>* more = nullptr);

 private:
  std::int64_t originNs_ = 0;
  int timerFd_ = -1;  // -1 where there is none: poll
};
