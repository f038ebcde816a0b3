// The size limit of a settings file, the same on every OS.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "platform/files/IniFileEdit.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Up to the limit a file is read; one byte more, and it is neither read nor written over.
TEST(IniFileSize, AFileAboveTheLimitReadsAsTheDefaultAndIsNotReplaced) {
  TempWorkingDirectory dir;
  const std::string head = "[Beep]\nFreq=1\n;";
  const std::string path = dir.File("Zorvik.ini");
  WriteWholeFile(path, head + std::string(static_cast<std::size_t>(kFileSizeLimit) - head.size(), 'x'));
  EXPECT_EQ(TIniFile(path).ReadString("Beep", "Freq", "Error"), "1");
  for (std::uintmax_t size : {std::uintmax_t{kFileSizeLimit} + 1, std::uintmax_t{1} << 30}) {
    SCOPED_TRACE(size);
    // Sparse beyond the head: a gigabyte costs no disk.
    fs::resize_file(path, size);
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(path, bytes), FileReadResult::Failed);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(TIniFile(path).ReadString("Beep", "Freq", "Error"), "Error");
    EXPECT_THROW(TIniFile(path).WriteString("Beep", "Freq", "2600"), EIniFileException);
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"Zorvik.ini"});
  }
}

// What is written is read back: a write that would take the file past the limit fails as a
// write error, with the file as it was and still read, however it would have grown.
TEST(IniFileSize, AWriteNeverTakesTheFilePastTheLimit) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  const std::string head = "[Beep]\r\nFreq=1\r\n;";
  const auto limit = static_cast<std::size_t>(kFileSizeLimit);
  struct Case {
    const char* name;
    std::size_t size;  // of the file before the write; it ends in a comment without line end
    const char* section;
    const char* key;
    const char* value;
    bool fits;
  };
  const Case cases[] = {
      {"a longer value, up to the limit", limit - 3, "Beep", "Freq", "1234", true},
      {"a longer value, one byte past it", limit - 2, "Beep", "Freq", "1234", false},
      // "\r\n\r\n[Timer]\r\nMin=\r\n": a line end for the last line, a blank line, the section.
      {"a new section, up to the limit", limit - 19, "Timer", "Min", "", true},
      {"a new section, one byte past it", limit - 19, "Timer", "Min", "1", false},
      {"a file at the limit, its value no longer", limit, "Beep", "Freq", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = head + std::string(c.size - head.size(), 'x');
    WriteWholeFile(path, before);
    if (c.fits) {
      TIniFile(path).WriteString(c.section, c.key, c.value);
      EXPECT_EQ(fs::file_size(path), limit);
      EXPECT_EQ(TIniFile(path).ReadString(c.section, c.key, "Error"), c.value);
    } else {
      EXPECT_THROW(TIniFile(path).WriteString(c.section, c.key, c.value), EIniFileException);
      IniFileEdit edit(path);
      edit.WriteString(c.section, c.key, c.value);
      EXPECT_THROW(edit.UpdateFile(), EIniFileException);
      EXPECT_EQ(ReadWholeFile(path), before);
      EXPECT_EQ(TIniFile(path).ReadString("Beep", "Freq", "Error"), "1");
    }
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"Zorvik.ini"});
  }
}

}  // namespace
