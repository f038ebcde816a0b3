// The text of an INI file, read and edited in place so that every byte that is not the edited
// value stays as it was. It reads and writes as the Windows private-profile functions do
// (GetPrivateProfileStringA, WritePrivateProfileStringA).
//
// The format: a file that starts with the byte order mark of UTF-16 (FF FE little-endian, FE FF
// big-endian) is UTF-16 text, and its edits are written in UTF-16 too; any other file is 1251 text,
// where a UTF-8 byte order mark at the start is kept and skipped. Names and values are 1251 text
// at this interface: a UTF-16 value reads with '?' for a character that 1251 lacks, and a name
// with such a character matches nothing.
//
// A line ends at the first CR or LF: its line end is an LF, or CRs up to and including an LF (CR
// LF, or CR CR LF as some tools write), or else a CR alone. A line whose first non-blank character
// is "[" opens a section named by what follows up to the first "]" (or the end of the line). A
// line that holds an equals sign and does not start with ";" is a key line: the key before the
// first "=", the value after it. Blanks (space, tab, vertical tab) around names and values do not
// count. One pair of double or single quotes around a value is dropped when it is read: the same
// quote first and last, the value two characters long at least; other quotes are the value's.
// Names match without regard to case: ASCII letters and the letters of code page 1251 (Cyrillic,
// including Ё, and the other Slavic pairs). Only the first section of a name counts: a later
// section of the same name is neither read nor written. Lines before the first section, comments
// and any other lines are kept and never matched.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string bytes) : bytes_(std::move(bytes)) {}

  // The file's bytes, in its own encoding.
  const std::string& Bytes() const { return bytes_; }

  // The value of the first key line named key in the first section named section, without its
  // blanks and its one pair of quotes; false when there is none.
  bool Find(std::string_view section, std::string_view key, AnsiString& value) const;

  // Gives the key the value. An existing key (the one that Find finds) has only its value's
  // characters replaced, its quotes among them, and keeps the blanks around them; an empty value
  // is filled in before its line's end. A new key goes on a line of its own after the last key
  // line of the first section of that name (after its header when it has none), before any blank
  // or comment lines that follow; a new section goes at the end of the text (before the odd last
  // byte of a UTF-16 file), after a blank line unless the file is empty or already ends with one.
  // Added lines end with the line end of the line they follow, else the file's first line end,
  // else CR LF; a last line without a line end gets one first.
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string bytes_;
};
