// Runs a piece of a test in a forked child process: as another user, under limits, or to be
// killed half-way. The child ends with _exit, so nothing of the test program's own shutdown runs
// twice; its exit status is the test's only channel back.
#pragma once

#include <functional>

// The plain user that a test run by root becomes: nobody.
inline constexpr unsigned kPlainUserId = 65534;

// True when the tests run as root and so can drop to the plain user and hand files to others.
bool RunningAsRoot();

// Starts body in a child; returns the child's process id, or -1 when none can be made. With asPlainUser, a child of root first
// becomes the plain user (user and group 65534, no other groups); anyone else stays who they are.
int StartChild(const std::function<int()>& body, bool asPlainUser = false);
// Waits for the child: its exit status, 128 + the signal that ended it, or -1 for no child.
int WaitForChild(int pid);
// StartChild and WaitForChild.
int RunInChild(const std::function<int()>& body, bool asPlainUser = false);
