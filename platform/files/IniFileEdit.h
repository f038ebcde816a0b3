// An INI file's content held in memory for several writes that reach the disk together, in one
// replacement of the file: a reader, a second writer or a save cut short sees the file before or
// after all of them, never a part.
#pragma once

#include "platform/files/IniText.h"
#include "platform/core/Types.h"

class IniFileEdit {
 public:
  // Reads the file as it is now; a missing file starts empty.
  explicit IniFileEdit(AnsiString fileName);

  const AnsiString& FileName() const { return fileName_; }

  // Sets the value in memory, as TIniFile::WriteString sets it in the file.
  void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);
  // Gives the file the content (see ReplaceFileBytes). Raises EIniFileException "Unable to write to
  // <file name>" (the name as 1251 text) and leaves the file as it was when it could not be read
  // whole at the start, when the content is larger than ReadFileBytes reads (kFileSizeLimit), or
  // when it cannot be written.
  void UpdateFile() const;

 private:
  AnsiString fileName_;
  bool readable_ = false;
  IniText text_;
};
