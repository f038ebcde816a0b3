/*
 * Reads and writes single values of an ini file. Each call goes back to the file, so nothing is
 * cached, and a write changes one value in the content it has just read.
 */
#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/IniText.h"

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const {
  std::string bytes;
  if (ReadFileBytes(fileName_, bytes) != FileReadResult::Ok) return Default;
  AnsiString value;
  return IniText(std::move(bytes)).Find(Section, Ident, value) ? value : Default;
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
  std::string bytes;
  // A file that is there but cannot be read is not replaced: its content would be lost.
  const bool readable = ReadFileBytes(fileName_, bytes) != FileReadResult::Failed;
  IniText text(std::move(bytes));
  text.Set(Section, Ident, Value);
  // A missing file passes the readable test, so the first write can create it.
  if (!readable || !ReplaceFileBytes(fileName_, text.Bytes()))
    throw EIniFileException(FormatMessage("Unable to write to %s", PathToAnsi(fileName_)));
}
