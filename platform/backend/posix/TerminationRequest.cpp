/*
 * Signal handlers and direct callers meet in Raise, which sets the flag and writes one byte that
 * is not read here, so the pipe stays readable. The state is at file level because a handler gets
 * no object.
 */
#include "platform/backend/posix/TerminationRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t requested = 0;
int pipeRead = -1;
int pipeWrite = -1;
struct sigaction previous[std::size(kSignals)];

void OnSignal(int) { TerminationRequest::Raise(); }

}  // namespace

TerminationRequest::TerminationRequest() {
  requested = 0;
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    pipeRead = ends[0];
    pipeWrite = ends[1];
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a save under way when the request comes goes on undisturbed.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

TerminationRequest::~TerminationRequest() {
  // Done before the pipe is closed, or a late signal could write to a closed or reused descriptor.
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  if (pipeRead >= 0) close(pipeRead);
  if (pipeWrite >= 0) close(pipeWrite);
  pipeRead = pipeWrite = -1;
}

bool TerminationRequest::Pending() const { return requested != 0; }

int TerminationRequest::Descriptor() const { return pipeRead; }

void TerminationRequest::Raise() {
  if (requested) return;
  requested = 1;
  if (pipeWrite < 0) return;
  // A signal can land between a failed call and the check of its errno, which write may change.
  const int saved = errno;
  const char byte = 1;
  (void)!write(pipeWrite, &byte, 1);
  errno = saved;
}
