// Fixture for the settings file: a fresh working directory, a fake main window as MainForm at
// the form's stored position, and the headless backend that records message boxes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/TimerForm.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/app/FakeTimerForm.h"
#include "tests/support/TempWorkingDirectory.h"

// The texts in 1251, written out byte by byte so that they do not depend on the conversion.
inline const AnsiString kReadErrorPrefix =  // "Ошибка чтения записи ["
    "\xCE\xF8\xE8\xE1\xEA\xE0 \xF7\xF2\xE5\xED\xE8\xFF \xE7\xE0\xEF\xE8\xF1\xE8 [";
inline const AnsiString kResetNote = " (\xF1\xE1\xF0\xEE\xF8\xE5\xED\xEE)";  // " (сброшено)"
inline const AnsiString kLoadErrorCaption =                                 // "Ошибка загрузки настроек"
    "\xCE\xF8\xE8\xE1\xEA\xE0 \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE8 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xEA";

// One line of the error report: "[Section\Key]", the reset note for the edit boxes, CR.
inline AnsiString ReadErrorLine(const AnsiString& sectionAndKey, bool reset) {
  return kReadErrorPrefix + sectionAndKey + "]" + (reset ? kResetNote : AnsiString()) + "\r";
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentBackend(&backend);
    MainForm = &view;
    view.Left = 189;  // the form's stored position
    view.Top = 170;
  }
  void TearDown() override { MainForm = nullptr; }

  void Load() { view.FormCreate(nullptr); }
  void Save() {
    TCloseAction action = caHide;
    view.FormClose(nullptr, action);
    EXPECT_EQ(action, caHide);
  }
  std::string IniPath() const { return dir.File("Zorvik.ini"); }

  // A complete file in the program's layout; a key mapped to a text gets that value, a key
  // mapped to nullopt is left out.
  static std::string SettingsText(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    const char* const lines[][2] = {
        {"[Application]", nullptr}, {"Position_X", "300"}, {"Position_Y", "400"}, {"[Beep]", nullptr},
        {"Enabled", "True"},        {"Repeat", "5"},       {"Freq", "1000"},      {"Duration", "80"},
        {"[Timer]", nullptr},       {"Min", "25"},         {"Sec", "30"},
    };
    std::string text;
    for (const auto& line : lines) {
      if (!line[1]) {
        text += std::string(line[0]) + "\r\n";
        continue;
      }
      auto change = changes.find(line[0]);
      if (change == changes.end()) text += std::string(line[0]) + "=" + line[1] + "\r\n";
      else if (change->second) text += std::string(line[0]) + "=" + *change->second + "\r\n";
    }
    return text;
  }

  // What SettingsText() loads as.
  void ExpectSettingsTextLoaded() const {
    EXPECT_EQ(view.Left, 300);
    EXPECT_EQ(view.Top, 400);
    EXPECT_TRUE(view.Checked.at(ViewItem::XPCheckBox1));
    EXPECT_EQ(view.Texts.at(ViewItem::XPEdit1), "5");
    EXPECT_EQ(view.Texts.at(ViewItem::XPEdit2), "1000");
    EXPECT_EQ(view.Texts.at(ViewItem::XPEdit3), "80");
    EXPECT_EQ(view.Texts.at(ViewItem::TimerMinEdit), "25");
    EXPECT_EQ(view.Texts.at(ViewItem::TimerSecEdit), "30");
  }

  TempWorkingDirectory dir;
  HeadlessBackend backend;
  FakeTimerForm view;
};
