/*
 * Checks reading and writing of settings through TIniFile on a POSIX file system, where
 * permissions, links, inodes and special files can be observed. Each test builds its files in a
 * temporary directory, acts through TIniFile and then looks at the bytes and the directory
 * directly. Successful writes are checked for the exact bytes and, where it matters, for whether
 * the inode changed, which tells a replaced file from one rewritten in place. Refused writes
 * mostly go through one shared helper that compares the state before and after.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  // The iterator gives entries in no fixed order; a set makes two listings comparable, and a
  // leftover temporary file would show up as an extra name.
  std::set<std::string> Entries(const std::string& dir) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }
  fs::perms Mode(const std::string& path) const { return fs::status(path).permissions(); }

  // Expects the write to fail with the message naming path, and the file and its directory to be
  // as they were.
  void ExpectWriteFails(const std::string& path) {
    // symlink_status looks at the link itself, so a link to a device counts as a link. Only a
    // regular file is read for comparison, since reading a pipe could block and /dev/zero has no
    // end.
    const fs::file_type type = fs::symlink_status(path).type();
    const std::string before = type == fs::file_type::regular ? ReadWholeFile(path) : "";
    const std::string dir = fs::path(path).parent_path().string();
    // Iterating over a missing directory would throw, so an empty set stands for it.
    const auto entries = fs::is_directory(dir) ? Entries(dir) : std::set<std::string>{};
    TIniFile ini(path);
    try {
      ini.WriteString("Beep", "Freq", "1000");
      // FAIL returns from this function only, which therefore has to be void; the calling test
      // goes on.
      FAIL() << "no error for " << path;
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + path);
    }
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    if (type == fs::file_type::regular) {
      EXPECT_EQ(ReadWholeFile(path), before);
    }
    if (fs::is_directory(dir)) {
      EXPECT_EQ(Entries(dir), entries);
    }
  }

  TempWorkingDirectory dir_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsTheDefault) {
  TIniFile missing(dir_.File("Zorvik.ini"));
  EXPECT_EQ(missing.ReadString("Beep", "Freq", "Error"), "Error");

  WriteWholeFile(dir_.File("Zorvik.ini"), "[Beep]\r\nFreq=2600\r\n");
  TIniFile ini(dir_.File("Zorvik.ini"));
  EXPECT_EQ(ini.ReadString("Beep", "Freq", "Error"), "2600");
  EXPECT_EQ(ini.ReadString("beep", "FREQ", "Error"), "2600");
  EXPECT_EQ(ini.ReadString("Beep", "Duration", "Error"), "Error");
  EXPECT_EQ(ini.ReadString("Timer", "Freq", "Error"), "Error");
}

TEST_F(IniFileTest, ReadsTheFileAfreshEveryTime) {
  // Made before the file exists: the object must not settle on what it finds at construction.
  TIniFile ini(dir_.File("Zorvik.ini"));
  WriteWholeFile(dir_.File("Zorvik.ini"), "[Beep]\nFreq=1\n");
  EXPECT_EQ(ini.ReadString("Beep", "Freq", ""), "1");
  WriteWholeFile(dir_.File("Zorvik.ini"), "[Beep]\nFreq=2\n");
  EXPECT_EQ(ini.ReadString("Beep", "Freq", ""), "2");
}

TEST_F(IniFileTest, WriteCreatesAMissingFile) {
  TIniFile ini(dir_.File("Zorvik.ini"));
  ini.WriteString("Application", "Position_X", "189");
  ini.WriteString("Application", "Position_Y", "170");
  // A new file gets CRLF line ends, and the second key joins the section that the first write
  // made.
  EXPECT_EQ(ReadWholeFile(dir_.File("Zorvik.ini")), "[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n");
  EXPECT_EQ(Entries(dir_.Path()), std::set<std::string>{"Zorvik.ini"});
}

TEST_F(IniFileTest, WriteReplacesTheFileAndKeepsItsPermissions) {
  const std::string path = dir_.File("Zorvik.ini");
  // The value runs to the end of the line, so the text after the semicolon is replaced with it,
  // while the spaces around the equals sign and the bare LF stay.
  WriteWholeFile(path, "; mine\n[Beep]\nFreq = 1 ; not a comment\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);

  TIniFile(path).WriteString("Beep", "Freq", "2600");

  EXPECT_EQ(ReadWholeFile(path), "; mine\n[Beep]\nFreq = 2600\n");
  EXPECT_EQ(Mode(path), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "the new content should arrive as a new file";
  EXPECT_EQ(Entries(dir_.Path()), std::set<std::string>{"Zorvik.ini"});
}

TEST_F(IniFileTest, WriteThroughASymbolicLinkKeepsTheLink) {
  fs::create_directory(dir_.File("real"));
  WriteWholeFile(dir_.File("real/Zorvik.ini"), "[Beep]\nFreq=1\n");
  // The target is relative to the folder of the link, as the system resolves it.
  fs::create_symlink("real/Zorvik.ini", dir_.File("Zorvik.ini"));

  TIniFile(dir_.File("Zorvik.ini")).WriteString("Beep", "Freq", "2");

  EXPECT_TRUE(fs::is_symlink(dir_.File("Zorvik.ini")));
  EXPECT_EQ(ReadWholeFile(dir_.File("real/Zorvik.ini")), "[Beep]\nFreq=2\n");
}

TEST_F(IniFileTest, ReadOnlyFileInAWritableDirectoryIsNotWritten) {
  const std::string path = dir_.File("Zorvik.ini");
  WriteWholeFile(path, "[Beep]\nFreq=1\n");
  // A rename over the file needs only a writable directory, so the file system alone would not
  // stop a replacement; the file's own mode has to count.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExpectWriteFails(path);
  EXPECT_EQ(Mode(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(IniFileTest, ReadOnlyDirectoryGetsNoNewFileButAWritableFileInItIsRewrittenInPlace) {
  fs::create_directory(dir_.File("locked"));
  const std::string existing = dir_.File("locked/Zorvik.ini");
  WriteWholeFile(existing, "[Beep]\nFreq=1\n");
  struct stat before;
  ASSERT_EQ(stat(existing.c_str(), &before), 0);
  // With read and search rights only, names can be listed and opened but not added or removed, so
  // a temporary file beside the old one is impossible.
  fs::permissions(dir_.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  ExpectWriteFails(dir_.File("locked/New.ini"));

  TIniFile(existing).WriteString("Beep", "Freq", "2600");

  EXPECT_EQ(ReadWholeFile(existing), "[Beep]\nFreq=2600\n");
  struct stat after;
  ASSERT_EQ(stat(existing.c_str(), &after), 0);
  // The same inode shows that the bytes went into the existing file.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Entries(dir_.File("locked")), std::set<std::string>{"Zorvik.ini"});
}

TEST_F(IniFileTest, TheErrorNamesTheFileIn1251) {
  fs::create_directory(dir_.File("\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"));  // "Папка" in UTF-8
  const std::string path = dir_.File("\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0/Zorvik.ini");
  WriteWholeFile(path, "");
  // Makes the write fail, as the test is about the message: the five letters of the folder take
  // ten bytes in the path and five in the text of the error.
  fs::permissions(path, fs::perms::owner_read);
  try {
    TIniFile(path).WriteString("Beep", "Freq", "1");
    FAIL() << "no error";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + dir_.Path() + "/\xCF\xE0\xEF\xEA\xE0/Zorvik.ini");
  }
}

TEST_F(IniFileTest, PathThatCannotHoldAFileIsNotWritten) {
  WriteWholeFile(dir_.File("plain"), "not a directory");
  // Three obstacles in turn: the parent is a file, the parent does not exist, and the path itself
  // is a directory.
  ExpectWriteFails(dir_.File("plain/Zorvik.ini"));
  ExpectWriteFails(dir_.File("missing/Zorvik.ini"));
  fs::create_directory(dir_.File("Zorvik.ini"));
  ExpectWriteFails(dir_.File("Zorvik.ini"));
}

// A pipe, a device, and a file of /proc that tells no size but never ends.
TEST_F(IniFileTest, SomethingOtherThanAFileReadsAsTheDefaultAndIsNotReplaced) {
  const std::string path = dir_.File("Zorvik.ini");
  // An ordinary blocking open of a pipe for reading waits for a writer, and there is none here, so
  // such a read would hang the test.
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(TIniFile(path).ReadString("Beep", "Freq", "Error"), "Error");
  ExpectWriteFails(path);
  for (const char* special : {"/dev/zero", "/proc/self/pagemap"}) {
    SCOPED_TRACE(special);
    // The links are named zero and pagemap inside the temporary directory, so the helper compares
    // that directory's entries and not those of /dev or /proc.
    const std::string link = dir_.File(fs::path(special).filename().string());
    fs::create_symlink(special, link);
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(link, bytes), FileReadResult::Failed);
    EXPECT_EQ(TIniFile(link).ReadString("Beep", "Freq", "Error"), "Error");
    ExpectWriteFails(link);
  }
}

}  // namespace
