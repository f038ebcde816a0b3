// The ways a write reaches the file as a plain user would meet them: through links, beside other
// names, in folders that cannot be written, in folders shared with others, on a full disk. The
// writes run in a child process (as the plain user when the tests run as root) and the test reads
// every name back afterwards.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "tests/support/PosixChildProcess.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "[Beep]\nFreq=1\n";
const std::string kNew = "[Beep]\nFreq=2600\n";
// The same write into a file that it creates.
const std::string kCreated = "[Beep]\r\nFreq=2600\r\n";

// What the child's write came to.
enum WriteResult { kWritten = 0, kRefused = 1, kOtherError = 2 };

WriteResult WriteFreq(const std::string& path, const std::string& value) {
  try {
    TIniFile(path).WriteString("Beep", "Freq", value);
    return kWritten;
  } catch (const EIniFileException& e) {
    return e.Message() == "Unable to write to " + path ? kRefused : kOtherError;
  }
}

// Each name of a folder: "-> target" for a link, else the file's bytes.
std::map<std::string, std::string> Names(const std::string& folder) {
  std::map<std::string, std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    names[name] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string() : ReadWholeFile(entry.path().string());
  }
  return names;
}

class IniFileWriteWays : public ::testing::Test {
 protected:
  void SetUp() override {
    // The plain user must reach the folders below.
    fs::permissions(dir_.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }

  // A folder of the plain user's (when the tests run as root; else the tests' own).
  std::string PlainUsersFolder(const std::string& name) const {
    const std::string folder = dir_.File(name);
    fs::create_directory(folder);
    GiveToPlainUser(folder);
    return folder;
  }
  static void GiveToPlainUser(const std::string& path) {
    if (RunningAsRoot()) {
      EXPECT_EQ(lchown(path.c_str(), kPlainUserId, kPlainUserId), 0) << path;
    }
  }
  static void WriteFile(const std::string& path, const std::string& bytes, fs::perms mode) {
    WriteWholeFile(path, bytes);
    fs::permissions(path, mode);
    GiveToPlainUser(path);
  }
  static ino_t Inode(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  TempWorkingDirectory dir_;
};

enum class Kind { PlainFile, Link, DanglingLink, HardLinkedFile };

struct WayCase {
  const char* Name;
  Kind What;
  bool ReadOnlyFolder;
  bool Written;  // else refused, with every name as it was
  bool InPlace;  // the file keeps its inode
};

constexpr WayCase kWayCases[] = {
    {"plain file, writable folder", Kind::PlainFile, false, true, false},
    {"plain file, read-only folder", Kind::PlainFile, true, true, true},
    {"link, writable folder", Kind::Link, false, true, false},
    {"link, read-only folder", Kind::Link, true, true, true},
    {"dangling link, writable folder", Kind::DanglingLink, false, true, false},
    {"dangling link, read-only folder", Kind::DanglingLink, true, false, false},
    {"hard-linked file, writable folder", Kind::HardLinkedFile, false, true, true},
    {"hard-linked file, read-only folder", Kind::HardLinkedFile, true, true, true},
};

TEST_F(IniFileWriteWays, EveryNameHoldsTheNewBytesOrAllStayAsTheyWere) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  int number = 0;
  for (const WayCase& c : kWayCases) {
    SCOPED_TRACE(c.Name);
    const std::string folder = PlainUsersFolder("case" + std::to_string(number++));
    const std::string path = folder + "/Zorvik.ini";
    // The file that the name reaches, and the names as they should be afterwards.
    std::string file = path;
    std::map<std::string, std::string> expected;
    const std::string content = c.Written ? kNew : kOld;
    switch (c.What) {
      case Kind::PlainFile:
        WriteFile(path, kOld, mode);
        expected = {{"Zorvik.ini", content}};
        break;
      case Kind::Link:
        file = folder + "/real.ini";
        WriteFile(file, kOld, mode);
        fs::create_symlink("real.ini", path);
        GiveToPlainUser(path);
        expected = {{"Zorvik.ini", "-> real.ini"}, {"real.ini", content}};
        break;
      case Kind::DanglingLink:
        file = folder + "/real.ini";
        fs::create_symlink("real.ini", path);
        GiveToPlainUser(path);
        expected = {{"Zorvik.ini", "-> real.ini"}};
        if (c.Written) expected["real.ini"] = kCreated;
        break;
      case Kind::HardLinkedFile:
        WriteFile(path, kOld, mode);
        fs::create_hard_link(path, folder + "/other.ini");
        expected = {{"Zorvik.ini", content}, {"other.ini", content}};
        break;
    }
    const ino_t inode = Inode(file);
    if (c.ReadOnlyFolder) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_EQ(RunInChild([&] { return WriteFreq(path, "2600"); }, true), c.Written ? kWritten : kRefused);

    EXPECT_EQ(Names(folder), expected);
    if (c.What == Kind::DanglingLink) continue;
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (RunningAsRoot()) {
      EXPECT_EQ(after.st_uid, kPlainUserId);
    }
    EXPECT_EQ(after.st_ino == inode, c.InPlace);
  }
}

TEST_F(IniFileWriteWays, SomeoneElsesWritableFileIsRewrittenInPlaceAndKeepsItsOwner) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give the file to another user";
  const std::string folder = PlainUsersFolder("mine");
  const std::string path = folder + "/Zorvik.ini";
  WriteWholeFile(path, kOld);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  const ino_t inode = Inode(path);

  EXPECT_EQ(RunInChild([&] { return WriteFreq(path, "2600"); }, true), kWritten);

  EXPECT_EQ(Names(folder), (std::map<std::string, std::string>{{"Zorvik.ini", kNew}}));
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(after.st_mode & 07777, 0666u);
  EXPECT_EQ(after.st_ino, inode);
}

TEST_F(IniFileWriteWays, ALinkInASharedFolderIsFollowedOnlyWhenItIsTheSaversOrTheFoldersOwners) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to own links for other users";
  const std::string mine = PlainUsersFolder("mine");
  WriteFile(mine + "/Zorvik.ini", kOld, fs::perms::owner_read | fs::perms::owner_write);
  // Like /tmp: root's, sticky, writable by everyone.
  const std::string shared = dir_.File("shared");
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  struct LinkCase {
    const char* Name;
    unsigned Owner;
    WriteResult Result;
    const char* Freq;  // in the file afterwards
  };
  const LinkCase cases[] = {
      {"someone else's link", kPlainUserId - 1, kRefused, "1"},
      {"the saver's link", kPlainUserId, kWritten, "2"},
      {"the folder owner's link", 0, kWritten, "3"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string link = shared + "/" + std::to_string(c.Owner) + ".ini";
    fs::create_symlink(mine + "/Zorvik.ini", link);
    ASSERT_EQ(lchown(link.c_str(), c.Owner, c.Owner), 0);
    // Reading follows the same rule, whether or not the kernel keeps its own.
    const int read = RunInChild(
        [&] {
          std::string bytes;
          return ReadFileBytes(link, bytes) == FileReadResult::Ok && bytes.find("[Beep]") == 0 ? kWritten : kRefused;
        },
        true);
    EXPECT_EQ(read, c.Result) << "read";
    // Straight to the replacement, which a refused read would not reach.
    const std::string bytes = "[Beep]\nFreq=" + std::string(c.Freq) + "\n";
    EXPECT_EQ(RunInChild([&] { return ReplaceFileBytes(link, bytes) ? kWritten : kRefused; }, true), c.Result);
    EXPECT_EQ(ReadWholeFile(mine + "/Zorvik.ini"), "[Beep]\nFreq=" + std::string(c.Freq) + "\n");
    EXPECT_TRUE(fs::is_symlink(link));
  }
  EXPECT_EQ(Names(mine).size(), 1u);
}

TEST_F(IniFileWriteWays, AWriteThatRunsOutOfSpaceLeavesTheFileAsItWas) {
  // The limit on file size stands in for a full disk: a write past it fails as one would.
  for (bool readOnlyFolder : {false, true}) {
    SCOPED_TRACE(readOnlyFolder ? "in place" : "new file beside it");
    const std::string folder = dir_.File(readOnlyFolder ? "full-in-place" : "full-beside");
    fs::create_directory(folder);
    const std::string path = folder + "/Zorvik.ini";
    WriteWholeFile(path, kOld);
    if (readOnlyFolder) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = Names(folder);

    const int result = RunInChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{kOld.size() + 10, kOld.size() + 10};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
      return static_cast<int>(WriteFreq(path, std::string(100, '7')));
    });

    EXPECT_EQ(result, kRefused);
    EXPECT_EQ(Names(folder), before);
    EXPECT_EQ(fs::file_size(path), kOld.size());
  }
}

}  // namespace
