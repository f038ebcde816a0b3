/*
 * Copies the settings daemon's property once, on construction, and searches that copy from its
 * start on each lookup; later changes by the daemon are not seen. Reader walks the bytes in the
 * order that the first of them names and refuses a read that would pass the end. Integer turns
 * such a refusal into nullopt.
 */
#include "platform/backend/sdl/XSettings.h"

#include <X11/Xatom.h>

#include <string>

namespace {

enum SettingType : unsigned char { kInteger = 0, kString = 1, kColor = 2 };

// The property's layout: a byte order, a serial and a count, then each setting as its type, the
// length of its name, the name padded to 4 bytes, the serial of its last change and its value.
class Reader {
 public:
  Reader(std::span<const unsigned char> data, bool bigEndian) : data_(data), bigEndian_(bigEndian) {}

  bool Skip(std::size_t n) {
    // at_ never passes the size, so this subtraction cannot wrap, whereas at_ + n could.
    if (data_.size() - at_ < n) return false;
    at_ += n;
    return true;
  }
  bool Card(std::size_t size, std::uint32_t& value) {
    if (data_.size() - at_ < size) return false;
    value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      // Takes the most significant byte first in either order: the little-endian bytes 2C 01 00 00
      // are read as 00 00 01 2C, which is 300.
      std::uint32_t byte = data_[at_ + (bigEndian_ ? i : size - 1 - i)];
      value = (value << 8) | byte;
    }
    at_ += size;
    return true;
  }
  bool Text(std::size_t length, std::string_view& text) {
    if (data_.size() - at_ < length) return false;
    // The text points into the property's bytes and has no terminating null.
    text = {reinterpret_cast<const char*>(data_.data() + at_), length};
    // Rounds up to a multiple of 4: the 19 characters of Net/DoubleClickTime take 20 bytes.
    return Skip((length + 3) & ~std::size_t{3});
  }

 private:
  std::span<const unsigned char> data_;
  bool bigEndian_;
  std::size_t at_ = 0;
};

// Xlib's default handler would end the program on an error such as a vanished window.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XSettings::XSettings(Display* display) {
  const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
  Window owner = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
  if (owner == None) return;
  // The daemon may end between the two requests: its window is then gone, which is no fault.
  XSync(display, False);
  // The handler serves the whole process, so the syncs on both sides keep the errors of other
  // requests out of it.
  auto previous = XSetErrorHandler(IgnoreError);
  Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* bytes = nullptr;
  // The length counts 4-byte units, so up to 256 KB are read.
  if (XGetWindowProperty(display, owner, settings, 0, 1 << 16, False, settings, &type, &format, &count, &after,
                         &bytes) == Success &&
      bytes) {
    if (type == settings && format == 8) data_.assign(bytes, bytes + count);
    XFree(bytes);
  }
  XSync(display, False);
  XSetErrorHandler(previous);
}

std::optional<std::int32_t> XSettings::Integer(std::span<const unsigned char> data, std::string_view name) {
  if (data.empty() || data[0] > 1) return std::nullopt;
  Reader in(data, data[0] == 1);
  std::uint32_t serial = 0, settings = 0;
  if (!in.Skip(4) || !in.Card(4, serial) || !in.Card(4, settings)) return std::nullopt;
  // The count comes from the data, but a failed read ends the loop, however large the count is.
  for (std::uint32_t i = 0; i < settings; ++i) {
    std::uint32_t type = 0, nameLength = 0, lastChange = 0, value = 0;
    std::string_view settingName;
    // Settings with other names are read in full as well, since only their lengths tell where the
    // next one starts.
    if (!in.Card(1, type) || !in.Skip(1) || !in.Card(2, nameLength) || !in.Text(nameLength, settingName) ||
        !in.Card(4, lastChange))
      return std::nullopt;
    switch (type) {
      case kInteger:
        if (!in.Card(4, value)) return std::nullopt;
        if (settingName == name) return static_cast<std::int32_t>(value);
        break;
      case kString: {
        std::string_view text;
        // Here value is the string's length, not a setting's number.
        if (!in.Card(4, value) || !in.Text(value, text)) return std::nullopt;
        break;
      }
      case kColor:
        if (!in.Skip(8)) return std::nullopt;
        break;
      // The size of an unknown type's value is unknown, so the next setting cannot be found.
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}
