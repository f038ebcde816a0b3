// What the SDL backend asks of the screen readers' bridge (AT-SPI through ATK and atk-bridge),
// which lives in a module of its own, loaded only once assistive technology is on: ATK, GLib and
// atk-bridge come with the module, never with the program. Windows are keys only; the bridge
// asks their trees afresh on every call.
#pragma once

#include <poll.h>

#include <vector>

#include "platform/access/AccessEvent.h"
#include "platform/access/AccessRoot.h"

class AccessBridge {
 public:
  virtual ~AccessBridge() = default;
  // A window's tree; nullptr: the window is going, and its elements answer as defunct from now on.
  virtual void SetRoot(const void* window, AccessRoot* root) = 0;
  virtual void Raise(const void* window, const AccessEventData& event) = 0;
  // The descriptors that the bridge's main context waits on, appended to fds; returns how long
  // the wait may last at most, in ms (-1: as long as it likes).
  virtual int Prepare(std::vector<pollfd>& fds) = 0;
  // After the wait: fds are the ones Prepare appended, with what the wait returned for them.
  virtual void Dispatch(const pollfd* fds, int count) = 0;
};

// The module's one entry point: a bridge registered with the desktop's accessibility bus, or
// nullptr where that bus cannot be reached.
using AccessBridgeFactory = AccessBridge* (*)(int version);
constexpr int kAccessBridgeVersion = 1;
constexpr const char* kAccessBridgeEntry = "ZorvikAccessBridgeCreate";
constexpr const char* kAccessBridgeModule = "zorvik-atk.so";
