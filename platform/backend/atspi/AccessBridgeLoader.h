// Loads the screen readers' bridge module on demand: beside the program (a build tree), else
// from the folder it was installed to.
#pragma once

#include <memory>

#include "platform/backend/atspi/AccessBridge.h"

class AccessBridgeLoader {
 public:
  // A running bridge, or nullptr (with a line on stderr) where the module or the bus is missing.
  static std::unique_ptr<AccessBridge> Load();
};
