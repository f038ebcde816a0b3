// What the UI Automation providers of one window reach it through: its tree, asked afresh on
// every call, and its actions, which run later on the program's loop as a click would.
#pragma once

#include "platform/access/AccessRoot.h"

class UiaTarget {
 public:
  // The window's tree now; nullptr when it has none (being made, or going).
  virtual AccessRoot* AccessTree() const = 0;
  // An action that a client asked for: run on the program's own loop, never inside the client's
  // call, which may come while the program waits in an alarm or a message box.
  virtual void QueueAccessAction(AccessId id, AccessAction action, const AnsiString& text) = 0;

 protected:
  ~UiaTarget() = default;
};
