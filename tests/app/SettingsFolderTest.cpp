// The installed program's settings folder (see InstalledSettingsFolder): once it is set, the load
// and the save use Zorvik.ini there, not in the working directory, and a start after a save that
// a kill cut short takes the whole new file that it left beside a missing one.
#include <filesystem>

#include "app/SettingsFile.h"
#include "platform/files/FileSystem.h"
#include "tests/app/SettingsFileTest.h"

namespace {

namespace fs = std::filesystem;

class SettingsFolder : public SettingsFileTest {
 protected:
  void TearDown() override {
    SetSettingsFolder("");
    SettingsFileTest::TearDown();
  }
};

TEST_F(SettingsFolder, TheLoadAndTheSaveUseTheSettingsFolderWhateverTheWorkingDirectory) {
  fs::create_directory(dir.File("settings"));
  const std::string folder = dir.Path() + PathSeparator() + "settings";
  WriteWholeFile(folder + "/Zorvik.ini", SettingsText());
  WriteWholeFile(IniPath(), SettingsText({{"Position_X", "1"}, {"Min", "2"}}));
  SetSettingsFolder(folder);

  Load();
  ExpectSettingsTextLoaded();
  view.Left = 77;
  Save();

  EXPECT_NE(ReadWholeFile(folder + "/Zorvik.ini").find("Position_X=77\r\n"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(IniPath()), SettingsText({{"Position_X", "1"}, {"Min", "2"}}));
}

TEST_F(SettingsFolder, ASettingsFolderWithoutAFileLoadsTheDefaultsAndTheSaveMakesTheFileThere) {
  fs::create_directory(dir.File("settings"));
  const std::string folder = dir.Path() + PathSeparator() + "settings";
  SetSettingsFolder(folder);
  Load();
  EXPECT_TRUE(backend.MessageBoxes().empty());
  Save();
  EXPECT_TRUE(fs::exists(folder + "/Zorvik.ini"));
  EXPECT_FALSE(fs::exists(IniPath()));
}

// A file system that removes the old file before the new one takes its name, killed in between:
// the whole new file beside the missing name is what the next start reads.
TEST_F(SettingsFolder, AStartAfterAKilledSaveReadsTheWholeNewFileThatItLeft) {
  WriteWholeFile(dir.File(".Zorvik.ini.999999999.0.new"), SettingsText());
  Load();
  ExpectSettingsTextLoaded();
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(ReadWholeFile(IniPath()), SettingsText());
  EXPECT_FALSE(fs::exists(dir.File(".Zorvik.ini.999999999.0.new")));
}

}  // namespace
