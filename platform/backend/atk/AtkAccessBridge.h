// The screen readers' bridge on Linux: the program's windows as ATK objects (AtkWindowTree),
// published on the accessibility bus by atk-bridge, whose D-Bus traffic runs in GLib's default
// main context, which the backend's own wait serves (Prepare, Dispatch). Built as the module
// zorvik-atk.so, loaded only when assistive technology is on; one bridge per program.
#pragma once

#include <atk/atk.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/backend/atspi/AccessBridge.h"

class AtkWindowTree;

class AtkAccessBridge : public AccessBridge {
 public:
  // nullptr when atk-bridge cannot reach the accessibility bus.
  static AtkAccessBridge* Create();
  ~AtkAccessBridge() override;

  void SetRoot(const void* window, AccessRoot* root) override;
  void Raise(const void* window, const AccessEventData& event) override;
  int Prepare(std::vector<pollfd>& fds) override;
  void Dispatch(const pollfd* fds, int count) override;

 private:
  AtkAccessBridge();
  static std::vector<AtkObject*> WindowObjects();

  AtkObject* application_ = nullptr;
  std::vector<std::pair<const void*, std::shared_ptr<AtkWindowTree>>> trees_;
  GMainContext* context_ = nullptr;
  std::vector<GPollFD> polled_;
  gint priority_ = 0;
  bool registered_ = false;  // with the accessibility bus, by atk-bridge
};
