// An INI file on disk, read and written one value at a time, as the private-profile functions do:
// every call reads the file afresh, and every write replaces the whole file at once.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class TIniFile : public TObject {
 public:
  explicit TIniFile(AnsiString fileName) : fileName_(std::move(fileName)) {}

  const AnsiString& FileName() const { return fileName_; }

  // Default when the file, the section or the key is not there, or the file cannot be read.
  AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const;
  // Replaces only the value's bytes (see IniText), creating the key, the section and the file as
  // needed. Raises EIniFileException "Unable to write to <file name>" (the name as 1251 text) and
  // leaves the file as it was when it cannot be read whole, would grow past kFileSizeLimit (the
  // largest file that it reads), or cannot be written.
  void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);

 private:
  AnsiString fileName_;
};
