// Runs an action when a scope ends, however it ends: the one way a scope sets a flag back or
// gives back what it took.
#pragma once

#include <utility>

template <class Action>
class TScopeGuard {
 public:
  explicit TScopeGuard(Action action) : action_(std::move(action)) {}
  ~TScopeGuard() { action_(); }
  TScopeGuard(const TScopeGuard&) = delete;
  TScopeGuard& operator=(const TScopeGuard&) = delete;

 private:
  Action action_;
};
