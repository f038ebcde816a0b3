// A save reaches the file whole: killed at any moment, or racing another instance's save, it leaves
// one complete set of settings, and what a killed save leaves beside the file the next one removes.
// The saves run in child processes.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "app/SettingsFile.h"
#include "tests/app/SettingsFileTest.h"
#include "tests/support/PosixChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct Values {
  int Left, Top;
  bool Beep;
  const char *Repeat, *Freq, *Duration, *Min, *Sec;
};

// Of different lengths in every key, so that any mix of the two shows.
constexpr Values kOld = {300, 400, true, "5", "1000", "80", "25", "30"};
constexpr Values kNew = {-1234567, 98765, false, "123456", "x", "", "$1E", "59"};

class SettingsSaveWhole : public SettingsFileTest {
 protected:
  void Set(const Values& v) {
    view.Left = v.Left;
    view.Top = v.Top;
    view.Checked[ViewItem::XPCheckBox1] = v.Beep;
    view.Texts[ViewItem::XPEdit1] = v.Repeat;
    view.Texts[ViewItem::XPEdit2] = v.Freq;
    view.Texts[ViewItem::XPEdit3] = v.Duration;
    view.Texts[ViewItem::TimerMinEdit] = v.Min;
    view.Texts[ViewItem::TimerSecEdit] = v.Sec;
  }
  // The file after a save of each set, ending with the old one in place.
  void SaveBothVersions() {
    WriteWholeFile(IniPath(), SettingsText());
    Set(kNew);
    Save();
    newBytes = ReadWholeFile(IniPath());
    Set(kOld);
    Save();
    oldBytes = ReadWholeFile(IniPath());
    ASSERT_NE(oldBytes, newBytes);
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.insert(entry.path().filename().string());
    return names;
  }
  void ExpectOneWholeVersion() const {
    const std::string bytes = ReadWholeFile(IniPath());
    EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << bytes;
  }

  std::string oldBytes;
  std::string newBytes;
};

TEST_F(SettingsSaveWhole, ASaveKilledAtAnyMomentLeavesOneWholeVersionAndTheNextSaveRemovesItsLeftovers) {
  SaveBothVersions();
  // The kills land within a few saves' time of the start, so most fall inside one.
  const auto start = std::chrono::steady_clock::now();
  Save();
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const auto window = std::clamp(oneSave * 4, std::chrono::microseconds(200), std::chrono::microseconds(20000));
  std::mt19937 random(15);
  std::uniform_int_distribution<long> delay(0, window.count());
  int leftovers = 0;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int pid = StartChild([this] {
      for (bool next = true;; next = !next) {
        Set(next ? kNew : kOld);
        SaveSettings();
      }
      return 0;
    });
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    EXPECT_EQ(WaitForChild(pid), 128 + SIGKILL);
    ExpectOneWholeVersion();
    if (Entries().size() > 1) ++leftovers;

    Set(kOld);
    Save();
    EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
  }
  RecordProperty("KillsThatLeftATempFile", leftovers);
  RecordProperty("OneSaveMicroseconds", static_cast<int>(oneSave.count()));
}

TEST_F(SettingsSaveWhole, OnlyTheLeftoversOfProcessesThatNoLongerRunAreRemoved) {
  WriteWholeFile(IniPath(), SettingsText());
  // A process that has ended, and this test's parent, which runs.
  const int gone = StartChild([] { return 0; });
  ASSERT_EQ(WaitForChild(gone), 0);
  const std::string stale = ".Zorvik.ini." + std::to_string(gone) + ".3.tmp";
  const std::string running = ".Zorvik.ini." + std::to_string(getppid()) + ".0.tmp";
  const std::set<std::string> others = {running, ".Zorvik.ini.abc.0.tmp", ".Other.ini." + std::to_string(gone) + ".0.tmp",
                                        ".Zorvik.ini." + std::to_string(gone) + ".tmp"};
  for (const std::string& name : others) WriteWholeFile(dir.File(name), "partial");
  WriteWholeFile(dir.File(stale), "partial");

  Save();

  std::set<std::string> expected = others;
  expected.insert("Zorvik.ini");
  EXPECT_EQ(Entries(), expected);
}

TEST_F(SettingsSaveWhole, TwoInstancesClosingAtOnceLeaveOneInstancesSettingsWhole) {
  SaveBothVersions();
  // A read-only folder sends both saves to the rewrite in place.
  for (bool readOnlyFolder : {false, true}) {
    SCOPED_TRACE(readOnlyFolder ? "in place" : "new file beside it");
    if (readOnlyFolder) fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    for (int i = 0; i < 5; ++i) {
      int start[2];
      ASSERT_EQ(pipe(start), 0);
      int pids[2];
      for (int which = 0; which < 2; ++which) {
        pids[which] = StartChild([&] {
          close(start[1]);
          char byte;
          if (read(start[0], &byte, 1) != 0) return 3;  // both go at the end of the pipe
          Set(which == 0 ? kOld : kNew);
          SaveSettings();
          return 0;
        });
      }
      close(start[0]);
      close(start[1]);
      EXPECT_EQ(WaitForChild(pids[0]), 0);
      EXPECT_EQ(WaitForChild(pids[1]), 0);
      ExpectOneWholeVersion();
      EXPECT_EQ(Entries(), std::set<std::string>{"Zorvik.ini"});
    }
  }
}

}  // namespace
