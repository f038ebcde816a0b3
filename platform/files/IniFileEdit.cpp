#include "platform/files/IniFileEdit.h"

#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"

IniFileEdit::IniFileEdit(AnsiString fileName) : fileName_(std::move(fileName)) {
  std::string bytes;
  // A file that is there but cannot be read is not replaced: its content would be lost.
  readable_ = ReadFileBytes(fileName_, bytes) != FileReadResult::Failed;
  text_ = IniText(std::move(bytes));
}

void IniFileEdit::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
  text_.Set(Section, Ident, Value);
}

void IniFileEdit::UpdateFile() const {
  // A file past the limit would be refused by every later read, this program's first: the save
  // fails instead, and the user sees it while the file still holds the settings.
  const bool readsBack = text_.Bytes().size() <= static_cast<std::size_t>(kFileSizeLimit);
  if (!readable_ || !readsBack || !ReplaceFileBytes(fileName_, text_.Bytes()))
    throw EIniFileException(FormatMessage("Unable to write to %s", PathToAnsi(fileName_)));
}
