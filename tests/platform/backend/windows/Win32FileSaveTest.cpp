// What a save keeps of the file on Windows: its other hard links, its attributes, the symbolic
// links on its way, and its bytes when the disk is full or the file is not one it may replace.
// Links and a full disk cannot be made from inside Wine (CreateSymbolicLinkW does nothing there):
// tests/platform/backend/windows/save_prepared.sh makes them on the Unix side and names the
// folder in ZORVIK_SAVE_FOLDER; the ordinary run skips those cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/windows/WidePath.h"
#include "platform/backend/windows/WindowsApi.h"
#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

const std::string kOld = "[Beep]\r\nFreq=1\r\n";
const std::string kNew = "[Beep]\r\nFreq=2600\r\n";

DWORD LinksOf(const std::string& path) {
  HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return ok ? info.nNumberOfLinks : 0;
}

// New files beside the target that a save left behind.
int TempsIn(const std::string& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Utf8ToWide(folder + "\\*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do ++count;
  while (FindNextFileW(search, &found));
  FindClose(search);
  return count;
}

TEST(Win32FileSave, AFileWithOtherHardLinksIsRewrittenInPlaceSoThatEveryNameHoldsTheNewBytes) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  const std::string other = dir.File("other.ini");
  WriteWholeFile(path, kOld);
  ASSERT_TRUE(CreateHardLinkW(Utf8ToWide(other).c_str(), Utf8ToWide(path).c_str(), nullptr));
  ASSERT_EQ(LinksOf(path), 2u);

  ASSERT_TRUE(ReplaceFileBytes(path, kNew));

  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(ReadWholeFile(other), kNew);
  EXPECT_EQ(LinksOf(path), 2u);
  EXPECT_EQ(TempsIn(dir.Path()), 0);
}

TEST(Win32FileSave, TheFileKeepsItsAttributes) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  WriteWholeFile(path, kOld);
  const std::wstring wide = Utf8ToWide(path);
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  const DWORD before = GetFileAttributesW(wide.c_str());
  ASSERT_TRUE(before & FILE_ATTRIBUTE_HIDDEN);

  ASSERT_TRUE(ReplaceFileBytes(path, kNew));

  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(GetFileAttributesW(wide.c_str()), before);
}

std::uint64_t FileIdOf(const std::string& path) {
  HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return ok ? (std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow) : 0;
}

// A file with one name is replaced by a new one in one step (MoveFileExW), not rewritten.
TEST(Win32FileSave, AFileWithOneNameIsReplacedByANewFileBesideIt) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  WriteWholeFile(path, kOld);
  const std::uint64_t before = FileIdOf(path);

  ASSERT_TRUE(ReplaceFileBytes(path, kNew));

  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_NE(FileIdOf(path), before);
  EXPECT_EQ(TempsIn(dir.Path()), 0);
}

// Another process holds the file open (another instance reading or rewriting it) for a while.
class HeldFile {
 public:
  HeldFile(const std::string& path, DWORD share, std::chrono::milliseconds hold)
      : file_(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)),
        thread_([this, hold] {
          std::this_thread::sleep_for(hold);
          CloseHandle(file_);
        }) {}
  ~HeldFile() { thread_.join(); }
  bool Held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
  std::thread thread_;
};

// Two instances closing together: the one that finds the file held waits for it, up to 2 s, on
// both ways of saving, as the Linux build waits for the other's lock.
TEST(Win32FileSave, ASaveWaitsForAnotherThatHoldsTheFileOnBothWays) {
  for (bool otherNames : {false, true}) {
    SCOPED_TRACE(otherNames ? "rewritten in place" : "replaced by a new file");
    TempWorkingDirectory dir;
    const std::string path = dir.File("Zorvik.ini");
    WriteWholeFile(path, kOld);
    if (otherNames) {
      ASSERT_TRUE(CreateHardLinkW(Utf8ToWide(dir.File("other.ini")).c_str(), Utf8ToWide(path).c_str(), nullptr));
    }
    // As the other instance's rewrite holds it (no sharing), and as its read does.
    for (DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
      SCOPED_TRACE(share);
      const auto start = std::chrono::steady_clock::now();
      {
        HeldFile other(path, share, std::chrono::milliseconds(400));
        ASSERT_TRUE(other.Held());
        EXPECT_TRUE(ReplaceFileBytes(path, kNew));
      }
      EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
      EXPECT_EQ(ReadWholeFile(path), kNew);
      WriteWholeFile(path, kOld);
    }
    EXPECT_EQ(TempsIn(dir.Path()), 0);
  }
}

// A file held for good does not hang the program: the save gives up after 2 s, the file as it was.
TEST(Win32FileSave, ASaveGivesUpOnAFileHeldLongerThanTwoSeconds) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  WriteWholeFile(path, kOld);
  const auto start = std::chrono::steady_clock::now();
  {
    HeldFile other(path, 0, std::chrono::milliseconds(3000));
    ASSERT_TRUE(other.Held());
    EXPECT_FALSE(ReplaceFileBytes(path, kNew));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(2900));
  }
  EXPECT_EQ(ReadWholeFile(path), kOld);
  EXPECT_EQ(TempsIn(dir.Path()), 0);
}

// The old bytes of a file rewritten in place are read whole first, so one above the limit is not
// rewritten; through its other name neither.
TEST(Win32FileSave, AFileAboveTheSizeLimitIsNotRewrittenInPlace) {
  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
  const std::string other = dir.File("other.ini");
  const std::string before = kOld + std::string(static_cast<std::size_t>(kFileSizeLimit) + 1 - kOld.size(), ';');
  WriteWholeFile(path, before);
  ASSERT_TRUE(CreateHardLinkW(Utf8ToWide(other).c_str(), Utf8ToWide(path).c_str(), nullptr));

  EXPECT_FALSE(ReplaceFileBytes(path, kNew));
  EXPECT_FALSE(ReplaceFileBytes(other, kNew));

  EXPECT_TRUE(ReadWholeFile(path) == before);
  EXPECT_EQ(LinksOf(path), 2u);
  EXPECT_EQ(TempsIn(dir.Path()), 0);
}

// A server end of a new pipe, so that every open of the name finds one free.
class PipeServers {
 public:
  explicit PipeServers(const std::wstring& name) : name_(name) {}
  ~PipeServers() {
    for (HANDLE pipe : pipes_) CloseHandle(pipe);
  }
  PipeServers(const PipeServers&) = delete;
  PipeServers& operator=(const PipeServers&) = delete;
  bool Add() {
    HANDLE pipe = CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return false;
    pipes_.push_back(pipe);
    return true;
  }

 private:
  std::wstring name_;
  std::vector<HANDLE> pipes_;
};

// A device and a pipe in the file's place: reading one that never ends, or waits for a writer,
// would stop the program.
TEST(Win32FileSave, SomethingOtherThanAFileOnDiskReadsAsTheDefaultAndIsNotWritten) {
  const std::string pipe = "\\\\.\\pipe\\zorvik-test-" + std::to_string(GetCurrentProcessId());
  PipeServers servers(Utf8ToWide(pipe));
  // Each open of the pipe below takes a server end of its own.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(servers.Add());
  for (const std::string& path : {std::string("NUL"), pipe}) {
    SCOPED_TRACE(path);
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(path, bytes), FileReadResult::Failed);
    EXPECT_EQ(TIniFile(path).ReadString("Beep", "Freq", "Error"), "Error");
    EXPECT_FALSE(ReplaceFileBytes(path, kNew));
    EXPECT_THROW(TIniFile(path).WriteString("Beep", "Freq", "2600"), EIniFileException);
  }
}

// The folder that save_prepared.sh made, or "" in an ordinary run.
std::string PreparedFolder(const char* name) {
  const char* folder = std::getenv("ZORVIK_SAVE_FOLDER");
  return folder ? std::string(folder) + "\\" + name : std::string();
}

// link.ini -> target.ini, and chain.ini -> sub\link2.ini -> ..\target2.ini, each target holding
// the old bytes; dangling.ini -> created.ini, which is not there.
TEST(Win32FileSave, ASymbolicLinkIsWrittenThroughAndADanglingOneGetsItsTargetCreated) {
  const std::string folder = PreparedFolder("links");
  if (folder.empty()) GTEST_SKIP() << "the links are made by save_prepared.sh";
  ASSERT_EQ(ReadWholeFile(folder + "\\target.ini"), kOld);

  EXPECT_TRUE(ReplaceFileBytes(folder + "\\link.ini", kNew));
  EXPECT_TRUE(ReplaceFileBytes(folder + "\\chain.ini", kNew));
  EXPECT_TRUE(ReplaceFileBytes(folder + "\\dangling.ini", kNew));

  EXPECT_EQ(ReadWholeFile(folder + "\\target.ini"), kNew);
  EXPECT_EQ(ReadWholeFile(folder + "\\target2.ini"), kNew);
  EXPECT_EQ(ReadWholeFile(folder + "\\created.ini"), kNew);
  EXPECT_EQ(TempsIn(folder), 0);
  EXPECT_EQ(TempsIn(folder + "\\sub"), 0);
  // The script checks that the links are still links.
}

// A small file system with Zorvik.ini (4033 bytes) and so little room left that a file of twice
// its size cannot be written, neither beside it nor over it.
TEST(Win32FileSave, ASaveThatRunsOutOfSpaceLeavesTheFileAsItWas) {
  const std::string folder = PreparedFolder("full");
  if (folder.empty()) GTEST_SKIP() << "the full disk is made by save_prepared.sh";
  const std::string path = folder + "\\Zorvik.ini";
  const std::string before = ReadWholeFile(path);
  ASSERT_EQ(before.size(), 4033u);

  EXPECT_FALSE(ReplaceFileBytes(path, std::string(8066, '7')));

  const std::string after = ReadWholeFile(path);
  EXPECT_TRUE(after == before) << after.size() << " bytes, " << std::count(after.begin(), after.end(), '7')
                               << " of them new";
  EXPECT_EQ(TempsIn(folder), 0);
}

}  // namespace
