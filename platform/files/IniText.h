// The text of an INI file, read and edited in place so that every byte that is not the edited
// value stays as it was.
//
// The format: lines end with LF or CR LF. A line whose first non-blank character is "[" opens a
// section named by what follows up to the first "]" (or the end of the line). A line that holds
// an equals sign and does not start with ";" is a key line: the key before the first "=", the
// value after it. Blanks (space, tab, CR) around names and values do not count. Names match
// without regard to case: ASCII letters and the letters of code page 1251 (Cyrillic, including
// Ё, and the other Slavic pairs). Lines before the first section, comments and any other lines
// are kept and never matched. A UTF-8 byte order mark at the start is kept and skipped.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }

  // The value of the first key line named key in a section named section (the first match in
  // the file wins); false when there is none.
  bool Find(std::string_view section, std::string_view key, AnsiString& value) const;

  // Gives the key the value. An existing key (the one that Find finds) has only its value's bytes
  // replaced. A new key goes on a line of its own after the last key line of the first section of
  // that name (after its header when it has none), before any blank or comment lines that follow;
  // a new section goes at the end of the file, after a blank line unless the file is empty or
  // already ends with one. Added lines end with the line end of the line they follow, else the
  // file's first line end, else CR LF; a last line without a line end gets one first.
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string bytes_;
};
