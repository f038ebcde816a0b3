/*
 * Checks file lookup, the current directory, the path separator and whole-file reading against
 * real files in a temporary working directory. Each test makes its own such directory, and
 * relative names are resolved against it until a test moves to the root.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/FileSystem.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

namespace fs = std::filesystem;

// Pinned to the POSIX file system: the suffix keeps them off the Windows runs.
TEST(FileSystemPosix, FileExistsForFilesOnlyAndLooksInTheWorkingDirectory) {
  TempWorkingDirectory dir;
  WriteWholeFile(dir.File("Zorvik.ini"), "");
  fs::create_directory(dir.File("folder"));
  EXPECT_TRUE(FileExists("Zorvik.ini"));
  EXPECT_TRUE(FileExists(dir.File("Zorvik.ini")));
  EXPECT_FALSE(FileExists("zorvik.ini"));
  EXPECT_FALSE(FileExists("folder"));
  EXPECT_FALSE(FileExists("missing"));
}

TEST(FileSystemPosix, CurrentDirHasNoTrailingSeparatorExceptAtTheRoot) {
  TempWorkingDirectory dir;
  EXPECT_EQ(GetCurrentDir(), dir.Path());
  EXPECT_NE(GetCurrentDir().back(), '/');
  fs::current_path("/");
  EXPECT_EQ(GetCurrentDir(), "/");
}

TEST(FileSystem, PathSeparatorJoinsTheWorkingDirectoryAndAName) {
  TempWorkingDirectory dir;
  EXPECT_EQ(PathSeparator(), std::string(1, static_cast<char>(fs::path::preferred_separator)));
  WriteWholeFile(dir.File("Zorvik.ini"), "");
  // From the root the bare name would no longer reach the file, so only the joined path can find
  // it.
  fs::current_path("/");
  EXPECT_TRUE(FileExists(dir.Path() + PathSeparator() + "Zorvik.ini"));
}

TEST(FileSystem, ReadFileBytesTellsMissingFromUnreadable) {
  TempWorkingDirectory dir;
  // The old text shows that reading a missing file also clears the buffer.
  std::string bytes = "old";
  EXPECT_EQ(ReadFileBytes("missing", bytes), FileReadResult::Missing);
  EXPECT_EQ(bytes, "");
  fs::create_directory(dir.File("folder"));
  EXPECT_EQ(ReadFileBytes("folder", bytes), FileReadResult::Failed);
  // The explicit length of 5 keeps the NUL and what follows it.
  const std::string content("a\0b\r\n", 5);
  WriteWholeFile(dir.File("file"), content);
  EXPECT_EQ(ReadFileBytes("file", bytes), FileReadResult::Ok);
  EXPECT_EQ(bytes, content);
}

}  // namespace
