// The INI text under any file and any edits. An edit either replaces exactly the old value's bytes
// or inserts one run of bytes, and leaves every other byte where it was. With names and a value
// that a line can hold, the key then reads back as set, no other key changes, and setting it
// again changes nothing.
//
// The input: a byte with the number of edits, each edit as three NUL-ended fields (section, key,
// value), then the file.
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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool HasBlankEdge(const std::string& text) { return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back())); }

// Names and a value that one line holds and reads back as they are.
bool FitsALine(const Edit& edit) {
  if (HasBlankEdge(edit.Section) || HasBlankEdge(edit.Key) || HasBlankEdge(edit.Value)) return false;
  if (edit.Section.find_first_of("]\n") != std::string::npos) return false;
  if (edit.Key.find_first_of("=\n") != std::string::npos) return false;
  if (!edit.Key.empty() && (edit.Key.front() == '[' || edit.Key.front() == ';')) return false;
  return edit.Value.find('\n') == std::string::npos;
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

// after is before with the bytes of old at some place replaced by value.
bool OneValueReplaced(const std::string& before, const std::string& after, const std::string& old,
                      const std::string& value) {
  if (after.size() + old.size() != before.size() + value.size()) return false;
  const std::size_t prefix = CommonPrefix(before, after);
  const std::size_t suffix = CommonSuffix(before, after);
  for (std::size_t at = 0; at <= prefix && at + old.size() <= before.size(); ++at) {
    if (before.size() - at - old.size() > suffix) continue;
    if (before.compare(at, old.size(), old) == 0 && after.compare(at, value.size(), value) == 0) return true;
  }
  return false;
}

// after is before with one run of bytes inserted somewhere.
bool OneRunInserted(const std::string& before, const std::string& after) {
  if (after.size() <= before.size()) return false;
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
  if (existed)
    FuzzCheck(OneValueReplaced(before, after, old, edit.Value), "an existing key has only its value replaced");
  else
    FuzzCheck(OneRunInserted(before, after), "a new key is one run of bytes inserted");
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
  std::vector<Edit> edits(input.Below(4));
  for (Edit& edit : edits) {
    edit.Section = input.Field();
    edit.Key = input.Field();
    edit.Value = input.Field();
  }
  const auto file = input.Rest();
  IniText text(std::string(file.begin(), file.end()));
  const auto watched = NamesToWatch(edits);
  for (const Edit& edit : edits) CheckEdit(text, edit, watched);
  return 0;
}
