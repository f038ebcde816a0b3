// A replacement by a new file stopped at each of its steps, as a kill would stop it, on every OS:
// the name holds the old or the new file whole, the next read recovers a whole new file that a
// file system without a one-step replacement left beside a missing name, and the next save leaves
// nothing else beside the file. The stop is the file system's test hook; the process "killed" is
// made one that no longer runs by giving its leftovers the id of none.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "platform/files/FileSystem.h"
#include "tests/support/TempWorkingDirectory.h"

#ifdef _WIN32
#include "platform/backend/windows/WindowsApi.h"
#else
#include <unistd.h>
#endif

namespace {

unsigned long ProcessId() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(getpid());
#endif
}

namespace fs = std::filesystem;

const std::string kOld = "[Beep]\r\nFreq=1\r\n";
const std::string kNew = "[Beep]\r\nFreq=2600\r\nDuration=50\r\n";
const std::string kLater = "[Beep]\r\nFreq=440\r\n";
// Above every process id of Linux (at most 2^22) and of Windows (multiples of 4).
const std::string kNoProcess = "999999999";

class ReplaceSteps : public ::testing::Test {
 protected:
  void TearDown() override { SetReplaceStepHook({}); }

  // Stops the next replacement at step; first runs what the file system does there (when given).
  void StopAt(ReplaceStep step, std::function<void()> meanwhile = {}) {
    SetReplaceStepHook([step, meanwhile](ReplaceStep at) {
      if (at != step) return true;
      if (meanwhile) meanwhile();
      return false;
    });
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.insert(entry.path().filename().string());
    return names;
  }

  // What a kill leaves: this process's files beside the target now carry the id of a process
  // that no longer runs.
  void EndTheSavingProcess() const {
    const std::string mine = ".Zorvik.ini." + std::to_string(ProcessId()) + ".";
    for (const std::string& name : Entries())
      if (name.rfind(mine, 0) == 0)
        fs::rename(dir.File(name), dir.File(".Zorvik.ini." + kNoProcess + "." + name.substr(mine.size())));
  }

  TempWorkingDirectory dir;
  const std::string path = dir.File("Zorvik.ini");
};

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(path, bytes), FileReadResult::Ok);
  return bytes;
}

TEST_F(ReplaceSteps, AKillAtAnyStepLeavesTheOldOrTheNewFileWholeAndTheNextSaveNothingBesideIt) {
  const struct {
    ReplaceStep Step;
    const std::string& Holds;
  } cases[] = {{ReplaceStep::Written, kOld}, {ReplaceStep::Whole, kOld}, {ReplaceStep::Replaced, kNew}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Step));
    WriteWholeFile(path, kOld);
    StopAt(c.Step);
    EXPECT_FALSE(ReplaceFileBytes(path, kNew));
    SetReplaceStepHook({});
    EndTheSavingProcess();

    EXPECT_EQ(ReadWholeFile(path), c.Holds);
    EXPECT_EQ(Read(path), c.Holds);
    ASSERT_TRUE(ReplaceFileBytes(path, kLater));
    EXPECT_EQ(ReadWholeFile(path), kLater);
    EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
  }
}

// Wine's ReplaceFileW removes the old file before the new one takes its name: a kill in between
// left no file, and the next start used the defaults and removed the file with the settings.
TEST_F(ReplaceSteps, AWholeNewFileBesideAMissingNameTakesItAtTheNextRead) {
  WriteWholeFile(path, kOld);
  StopAt(ReplaceStep::Whole, [this] { fs::remove(path); });
  EXPECT_FALSE(ReplaceFileBytes(path, kNew));
  SetReplaceStepHook({});
  EndTheSavingProcess();
  ASSERT_FALSE(fs::exists(path));

  EXPECT_EQ(Read(path), kNew);
  EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
  ASSERT_TRUE(ReplaceFileBytes(path, kLater));
  EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
}

TEST_F(ReplaceSteps, RecoverReplacementGivesTheNameTheNewestWholeFile) {
  WriteWholeFile(dir.File(".Zorvik.ini." + kNoProcess + ".1.new"), kOld);
  fs::last_write_time(dir.File(".Zorvik.ini." + kNoProcess + ".1.new"),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  WriteWholeFile(dir.File(".Zorvik.ini." + kNoProcess + ".2.new"), kNew);

  RecoverReplacement(path);

  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadWholeFile(path), kNew);
  ASSERT_TRUE(ReplaceFileBytes(path, kLater));
  EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
}

// A file still being written is no settings file, and one of a save under way is not taken from it.
TEST_F(ReplaceSteps, NeitherAFileCutShortWhileWrittenNorOneOfARunningSaveTakesTheName) {
  WriteWholeFile(path, kOld);
  StopAt(ReplaceStep::Written, [this] { fs::remove(path); });
  EXPECT_FALSE(ReplaceFileBytes(path, kNew));
  WriteWholeFile(path, kOld);
  StopAt(ReplaceStep::Whole, [this] { fs::remove(path); });
  EXPECT_FALSE(ReplaceFileBytes(path, kNew));
  SetReplaceStepHook({});

  std::string bytes;
  EXPECT_EQ(ReadFileBytes(path, bytes), FileReadResult::Missing);
  RecoverReplacement(path);
  EXPECT_FALSE(FileExists(path));

  EndTheSavingProcess();
  // Only the whole one.
  EXPECT_EQ(Read(path), kNew);
  ASSERT_TRUE(ReplaceFileBytes(path, kLater));
  EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
}

}  // namespace
