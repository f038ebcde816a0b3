// The desktop's settings as its settings daemon publishes them to X clients (the XSETTINGS
// protocol): one property on the window that owns the screen's _XSETTINGS_S<n> selection.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class XSettings {
 public:
  // Reads the property from the display's default screen; empty when no daemon runs.
  explicit XSettings(Display* display);

  // The integer setting of that name ("Net/DoubleClickTime"); nullopt when it is not there.
  std::optional<std::int32_t> Integer(std::string_view name) const { return Integer(data_, name); }

  // The same in the bytes of such a property; nullopt also when they are damaged.
  static std::optional<std::int32_t> Integer(std::span<const unsigned char> data, std::string_view name);

 private:
  std::vector<unsigned char> data_;
};
