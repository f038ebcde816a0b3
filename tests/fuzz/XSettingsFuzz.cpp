// The XSETTINGS reader (the _XSETTINGS_SETTINGS property of the desktop's settings daemon) under
// any bytes, and against properties written here from the input.
//
// The input is read twice. As a property, it must not break the reader, and an integer found in it
// is found again when bytes follow (the reader stops at the setting it finds). Taken apart as a
// list of settings (a byte with their number, then each as a byte with its type, a NUL-ended name,
// and its value: four bytes, a NUL-ended text, or eight bytes), it is written as a property in
// both byte orders: each name reads as its first integer setting, or as none, the same in both,
// and the property cut anywhere reads a setting only when the cut comes after it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzCheck.h"

// After FuzzCheck.h: X.h names a stacking order Below, as FuzzInput names a method.
#include "platform/backend/sdl/XSettings.h"
#undef Below

namespace {

struct Setting {
  std::uint8_t Type = 0;  // 0 integer, 1 string, 2 colour
  std::string Name;
  std::int32_t Integer = 0;
  std::string Text;
  std::array<std::uint8_t, 8> Color{};
};

class Writer {
 public:
  explicit Writer(bool bigEndian) : bigEndian_(bigEndian) {}

  void Card(std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t shift = 8 * (bigEndian_ ? size - 1 - i : i);
      bytes_.push_back(static_cast<unsigned char>(value >> shift));
    }
  }
  void Padded(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4, 0);
  }
  void Raw(std::span<const std::uint8_t> raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }
  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  bool bigEndian_;
  std::vector<unsigned char> bytes_;
};

// The property, and where each setting ends in it.
std::vector<unsigned char> Property(const std::vector<Setting>& settings, bool bigEndian, std::uint32_t serial,
                                    std::vector<std::size_t>& ends) {
  Writer out(bigEndian);
  out.Card(bigEndian ? 1 : 0, 1);
  out.Card(0, 3);
  out.Card(serial, 4);
  out.Card(static_cast<std::uint32_t>(settings.size()), 4);
  ends.clear();
  for (const Setting& setting : settings) {
    out.Card(setting.Type, 1);
    out.Card(0, 1);
    out.Card(static_cast<std::uint32_t>(setting.Name.size()), 2);
    out.Padded(setting.Name);
    out.Card(serial, 4);
    if (setting.Type == 0) {
      out.Card(static_cast<std::uint32_t>(setting.Integer), 4);
    } else if (setting.Type == 1) {
      out.Card(static_cast<std::uint32_t>(setting.Text.size()), 4);
      out.Padded(setting.Text);
    } else {
      out.Raw(setting.Color);
    }
    ends.push_back(out.Bytes().size());
  }
  return out.Bytes();
}

std::vector<Setting> Settings(FuzzInput& input) {
  std::vector<Setting> settings(input.Below(16));
  for (Setting& setting : settings) {
    setting.Type = static_cast<std::uint8_t>(input.Below(3));
    setting.Name = input.Field().substr(0, 0xFFFF);  // the longest that the property can hold
    if (setting.Type == 0) {
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) value = value << 8 | input.Byte();
      setting.Integer = static_cast<std::int32_t>(value);
    } else if (setting.Type == 1) {
      setting.Text = input.Field();
    } else {
      for (auto& byte : setting.Color) byte = input.Byte();
    }
  }
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> raw(data, size);
  std::vector<unsigned char> longer(raw.begin(), raw.end());
  longer.insert(longer.end(), {0xFF, 0x00, 0x7F, 0x80});
  for (const char* name : {"Net/DoubleClickTime", "Xft/DPI", "Gdk/WindowScalingFactor", ""}) {
    const auto found = XSettings::Integer(raw, name);
    if (found) FuzzCheck(XSettings::Integer(longer, name) == found, "bytes after a setting found change nothing");
  }

  FuzzInput input(data, size);
  const std::vector<Setting> settings = Settings(input);
  const std::uint32_t serial = input.Byte();
  std::vector<std::size_t> ends, sameEnds;
  const auto little = Property(settings, false, serial, ends);
  const auto big = Property(settings, true, serial, sameEnds);
  const std::size_t cut = little.size() * input.Byte() / 255;
  std::vector<std::string> names = {"Net/DoubleClickTime", "Xft/DPI"};
  for (const Setting& setting : settings) names.push_back(setting.Name);
  for (const std::string& name : names) {
    std::optional<std::int32_t> expected;
    std::size_t end = 0;
    for (std::size_t i = 0; i < settings.size() && !expected; ++i) {
      if (settings[i].Type == 0 && settings[i].Name == name) {
        expected = settings[i].Integer;
        end = ends[i];
      }
    }
    FuzzCheck(XSettings::Integer(little, name) == expected, "a name reads as its first integer setting");
    FuzzCheck(XSettings::Integer(big, name) == expected, "both byte orders read alike");
    const std::span<const unsigned char> head(little.data(), cut);
    const std::span<const unsigned char> bigHead(big.data(), cut);
    const auto fromCut = expected && cut >= end ? expected : std::nullopt;
    FuzzCheck(XSettings::Integer(head, name) == fromCut, "a cut property reads only the settings before the cut");
    FuzzCheck(XSettings::Integer(bigHead, name) == fromCut, "a cut property reads alike in both byte orders");
  }
  return 0;
}
