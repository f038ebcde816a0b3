/*
 * Forks to run a function in a child and turns the way it ended into one number.
 */
#include "tests/support/PosixChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

bool RunningAsRoot() { return geteuid() == 0; }

int StartChild(const std::function<int()>& body, bool asPlainUser) {
  // Buffered output would otherwise be copied by the fork and written twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid < 0 ? -1 : pid;
  // Stays 125 when body throws a std::exception.
  int status = 125;
  try {
    // The user id goes last, since the plain user may not change groups.
    if (asPlainUser && RunningAsRoot() &&
        (setgroups(0, nullptr) != 0 || setgid(kPlainUserId) != 0 || setuid(kPlainUserId) != 0))
      _exit(126);
    status = body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "child: %s\n", e.what());
  }
  std::fflush(nullptr);
  _exit(status);
}

int WaitForChild(int pid) {
  int status = 0;
  if (pid <= 0) return -1;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunInChild(const std::function<int()>& body, bool asPlainUser) { return WaitForChild(StartChild(body, asPlainUser)); }
