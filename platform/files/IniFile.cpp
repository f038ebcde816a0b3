/*
 * Each read parses a fresh copy of the file with IniText, and each write is an IniFileEdit holding
 * a single value, so both follow the same rules for sections, keys and encodings.
 */
#include "platform/files/IniFile.h"

#include "platform/files/FileSystem.h"
#include "platform/files/IniFileEdit.h"
#include "platform/files/IniText.h"

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const {
  std::string bytes;
  if (ReadFileBytes(fileName_, bytes) != FileReadResult::Ok) return Default;
  AnsiString value;
  return IniText(std::move(bytes)).Find(Section, Ident, value) ? value : Default;
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
  IniFileEdit edit(fileName_);
  edit.WriteString(Section, Ident, Value);
  edit.UpdateFile();
}
