// The INI text under any file and any edits, 1251 or UTF-16 text. An edit either replaces exactly
// the old value's characters (its quotes among them) with the new value in the file's encoding,
// or inserts one run of bytes, and leaves every other byte where it was. With names and a value
// that a line can hold, the key then reads back as set, no other key changes, and setting it
// again changes nothing.
//
// The input: a byte with the number of edits (its two low bits) and the file's encoding (the next
// two: 1 puts the byte order mark of UTF-16 little-endian before the file's bytes, 2 that of
// big-endian), each edit as three NUL-ended fields (section, key, value), then the file.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/IniText.h"
#include "platform/text/Text1251.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

struct Edit {
  std::string Section, Key, Value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

bool HasBlankEdge(const std::string& text) { return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back())); }

// Names and a value that one line holds and reads back as they are.
bool FitsALine(const Edit& edit) {
  if (HasBlankEdge(edit.Section) || HasBlankEdge(edit.Key) || HasBlankEdge(edit.Value)) return false;
  if (edit.Section.find_first_of("]\r\n") != std::string::npos) return false;
  if (edit.Key.find_first_of("=\r\n") != std::string::npos) return false;
  if (!edit.Key.empty() && (edit.Key.front() == '[' || edit.Key.front() == ';')) return false;
  const std::string& value = edit.Value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return false;
  return value.find_first_of("\r\n") == std::string::npos;
}

// How the file stores its characters, told by its first bytes as the Windows functions tell it.
struct Encoding {
  std::size_t unit = 1;  // bytes a character takes
  bool bigEndian = false;
  std::size_t textBegin = 0;
};

Encoding EncodingOf(const std::string& file) {
  if (file.compare(0, 2, "\xFF\xFE") == 0) return {2, false, 2};
  if (file.compare(0, 2, "\xFE\xFF") == 0) return {2, true, 2};
  return {};
}

std::string Encode(const std::string& ansi, const Encoding& encoding) {
  if (encoding.unit == 1) return ansi;
  std::string bytes;
  for (char c : ansi) {
    const char32_t unit = AnsiCharToUnicode(static_cast<unsigned char>(c));
    const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += encoding.bigEndian ? high : low;
    bytes += encoding.bigEndian ? low : high;
  }
  return bytes;
}

// What a value stored as these bytes reads as: one pair of quotes around it dropped, and in UTF-16
// '?' for each character that 1251 lacks (a surrogate pair is one).
AnsiString ReadsAs(const std::string& raw, const Encoding& encoding) {
  std::string text;
  if (encoding.unit == 1) {
    text = raw;
  } else {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
      const auto first = static_cast<unsigned char>(raw[i]), second = static_cast<unsigned char>(raw[i + 1]);
      units.push_back(static_cast<char16_t>(encoding.bigEndian ? first << 8 | second : second << 8 | first));
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
      const bool pair = units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                        units[i + 1] < 0xE000;
      const int c = pair ? -1 : UnicodeToAnsiChar(units[i]);
      text += c < 0 ? '?' : static_cast<char>(c);
      if (pair) ++i;
    }
  }
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    return text.substr(1, text.size() - 2);
  return text;
}

std::size_t CommonPrefix(const std::string& a, const std::string& b) {
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())), b.begin()).first -
      a.begin());
}

std::size_t CommonSuffix(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

// after is before with the characters of a value that reads as old, at some place, replaced by
// value in the file's encoding.
bool OneValueReplaced(const std::string& before, const std::string& after, const Encoding& encoding,
                      const AnsiString& old, const std::string& value) {
  const std::string encoded = Encode(value, encoding);
  if (before.size() + encoded.size() < after.size()) return false;
  const std::size_t replaced = before.size() + encoded.size() - after.size();
  if (replaced > before.size() || replaced % encoding.unit != 0) return false;
  const std::size_t prefix = CommonPrefix(before, after);
  const std::size_t suffix = CommonSuffix(before, after);
  for (std::size_t at = encoding.textBegin; at <= prefix && at + replaced <= before.size(); at += encoding.unit) {
    if (before.size() - at - replaced > suffix) continue;
    if (after.compare(at, encoded.size(), encoded) == 0 && ReadsAs(before.substr(at, replaced), encoding) == old)
      return true;
  }
  return false;
}

// after is before with one run of bytes (of whole characters) inserted somewhere.
bool OneRunInserted(const std::string& before, const std::string& after, const Encoding& encoding) {
  if (after.size() <= before.size() || (after.size() - before.size()) % encoding.unit != 0) return false;
  return CommonPrefix(before, after) + CommonSuffix(before, after) >= before.size();
}

std::vector<std::pair<std::string, std::string>> NamesToWatch(const std::vector<Edit>& edits) {
  std::vector<std::pair<std::string, std::string>> names = {
      {"Application", "Position_X"}, {"Beep", "Freq"}, {"beep", "REPEAT"}, {"Timer", "Min"}, {"", ""}};
  for (const Edit& edit : edits) names.emplace_back(edit.Section, edit.Key);
  return names;
}

void CheckEdit(IniText& text, const Edit& edit, const std::vector<std::pair<std::string, std::string>>& watched) {
  const std::string before = text.Bytes();
  AnsiString old;
  const bool existed = text.Find(edit.Section, edit.Key, old);
  std::vector<std::pair<bool, AnsiString>> othersBefore;
  for (const auto& [section, key] : watched) {
    AnsiString value;
    const bool found = text.Find(section, key, value);
    othersBefore.emplace_back(found, value);
  }

  text.Set(edit.Section, edit.Key, edit.Value);
  const std::string& after = text.Bytes();
  const Encoding encoding = EncodingOf(before);
  if (existed)
    FuzzCheck(OneValueReplaced(before, after, encoding, old, edit.Value),
              "an existing key has only its value replaced");
  else
    FuzzCheck(OneRunInserted(before, after, encoding), "a new key is one run of bytes inserted");
  FuzzCheck(EncodingOf(after).unit == encoding.unit && EncodingOf(after).bigEndian == encoding.bigEndian,
            "the file keeps its encoding");
  if (!FitsALine(edit)) return;

  AnsiString now;
  FuzzCheck(text.Find(edit.Section, edit.Key, now) && now == edit.Value, "the key reads back as set");
  for (std::size_t i = 0; i < watched.size(); ++i) {
    const auto& [section, key] = watched[i];
    if (AnsiSameText(section, edit.Section) && AnsiSameText(key, edit.Key)) continue;
    AnsiString value;
    const bool found = text.Find(section, key, value);
    FuzzCheck(found == othersBefore[i].first && value == othersBefore[i].second, "no other key changes");
  }
  const std::string once = text.Bytes();
  text.Set(edit.Section, edit.Key, edit.Value);
  FuzzCheck(text.Bytes() == once, "setting the same value again changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t head = input.Byte();
  std::vector<Edit> edits(head % 4);
  for (Edit& edit : edits) {
    edit.Section = input.Field();
    edit.Key = input.Field();
    edit.Value = input.Field();
  }
  static const char* const kByteOrderMarks[] = {"", "\xFF\xFE", "\xFE\xFF", ""};
  const auto file = input.Rest();
  IniText text(kByteOrderMarks[head / 4 % 4] + std::string(file.begin(), file.end()));
  const auto watched = NamesToWatch(edits);
  for (const Edit& edit : edits) CheckEdit(text, edit, watched);
  return 0;
}
