// The size limit of a settings file, the same on every OS.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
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

}  // namespace
