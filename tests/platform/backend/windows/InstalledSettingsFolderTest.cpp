// Where the installed program keeps its settings: the folder that its installer recorded in the
// user's registry, made again when it is gone, however the program was started; nowhere special
// for a copy of the program that the installer did not put in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backend/windows/WidePath.h"
#include "platform/backend/windows/WindowsApi.h"
#include "platform/files/FileSystem.h"
#include "tests/support/TempWorkingDirectory.h"

namespace {

namespace fs = std::filesystem;

// The registry key of a product of the test's own, removed at the end.
class ProductKey {
 public:
  ProductKey() : product_("ZorvikTest" + std::to_string(GetCurrentProcessId())) {}
  ~ProductKey() { RegDeleteTreeW(HKEY_CURRENT_USER, Key().c_str()); }
  ProductKey(const ProductKey&) = delete;
  ProductKey& operator=(const ProductKey&) = delete;

  const std::string& Product() const { return product_; }
  // As the installer writes it: a folder with a trailing separator.
  void Set(const wchar_t* name, const std::string& folder) const {
    const std::wstring value = Utf8ToWide(folder) + L"\\";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Key().c_str(), name, REG_SZ, value.c_str(),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

 private:
  std::wstring Key() const { return L"Software\\" + Utf8ToWide(product_); }
  std::string product_;
};

// The folder of the running test program, spelt otherwise than the system spells it.
std::string ThisProgramsFolder() {
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
  std::string folder = WideToUtf8(std::wstring(path, length));
  folder.resize(folder.find_last_of("\\/"));
  for (char& c : folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return folder;
}

TEST(InstalledSettingsFolder, TheInstalledProgramGetsItsRecordedSettingsFolderMadeAgainWhenItIsGone) {
  TempWorkingDirectory dir;
  ProductKey key;
  const std::string settings = dir.Path() + "\\Roaming\\Zorvik";
  key.Set(L"Program", ThisProgramsFolder());
  key.Set(L"Settings", settings);
  ASSERT_FALSE(fs::exists(settings));

  EXPECT_EQ(InstalledSettingsFolder(key.Product()), settings);
  EXPECT_TRUE(fs::is_directory(settings));
  // Once more, the folder there.
  EXPECT_EQ(InstalledSettingsFolder(key.Product()), settings);
}

TEST(InstalledSettingsFolder, AProgramThatTheInstallerDidNotPutInPlaceKeepsItsWorkingDirectory) {
  TempWorkingDirectory dir;
  ProductKey key;
  EXPECT_EQ(InstalledSettingsFolder(key.Product()), "");
  // The installed copy lies elsewhere: this one is a portable copy.
  fs::create_directory(dir.File("Programs"));
  key.Set(L"Program", dir.Path() + "\\Programs");
  key.Set(L"Settings", dir.Path() + "\\Roaming\\Zorvik");
  EXPECT_EQ(InstalledSettingsFolder(key.Product()), "");
  EXPECT_FALSE(fs::exists(dir.Path() + "\\Roaming"));
}

}  // namespace
