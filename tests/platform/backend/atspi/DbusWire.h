// Messages as a bus would send them, written byte by byte apart from the code under test, so that
// its reader is checked against the wire format rather than against its own writer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DbusWire {
 public:
  DbusWire& Pad(std::size_t n) {
    while (bytes.size() % n) bytes.push_back(0);
    return *this;
  }
  DbusWire& Byte(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  DbusWire& U32(std::uint32_t v) {
    Pad(4);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  DbusWire& Str(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return *this;
  }
  DbusWire& Sig(const std::string& s) {
    bytes.push_back(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return *this;
  }
  // A dictionary a{sv} of the given entries: booleans, or strings where text is given.
  struct Entry {
    Entry(std::string key, bool flag) : Key(std::move(key)), Flag(flag) {}
    Entry(std::string key, const char* text) : Key(std::move(key)), Text(text), IsText(true) {}
    std::string Key;
    bool Flag = false;
    std::string Text;
    bool IsText = false;
  };
  DbusWire& Dictionary(const std::vector<Entry>& entries) {
    DbusWire inner;
    // The entries' alignment counts from the message's start: ours starts 8-aligned after the length.
    for (const Entry& e : entries) {
      inner.Pad(8).Str(e.Key);
      if (e.IsText) {
        inner.Sig("s").Str(e.Text);
      } else {
        inner.Sig("b").U32(e.Flag ? 1 : 0);
      }
    }
    U32(static_cast<std::uint32_t>(inner.bytes.size()));
    Pad(8);
    bytes.insert(bytes.end(), inner.bytes.begin(), inner.bytes.end());
    return *this;
  }

  // A whole message: header fields (code, signature, value) and a body laid out from offset 0.
  struct Field {
    std::uint8_t Code;
    char Type;
    std::string Text;
    std::uint32_t Number = 0;
  };
  static std::vector<std::uint8_t> Message(std::uint8_t type, std::uint32_t serial, const std::vector<Field>& fields,
                                           const std::vector<std::uint8_t>& body) {
    DbusWire f;
    for (const Field& field : fields) {
      f.Pad(8).Byte(field.Code).Sig(std::string(1, field.Type));
      if (field.Type == 'u')
        f.U32(field.Number);
      else if (field.Type == 'g')
        f.Sig(field.Text);
      else
        f.Str(field.Text);
    }
    DbusWire m;
    m.Byte('l').Byte(type).Byte(0).Byte(1).U32(static_cast<std::uint32_t>(body.size())).U32(serial);
    m.U32(static_cast<std::uint32_t>(f.bytes.size()));
    m.bytes.insert(m.bytes.end(), f.bytes.begin(), f.bytes.end());
    m.Pad(8);
    m.bytes.insert(m.bytes.end(), body.begin(), body.end());
    return m.bytes;
  }

  std::vector<std::uint8_t> bytes;
};
