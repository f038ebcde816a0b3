#include "app/SettingsFile.h"

#include <cstdint>

#include "app/EditDefaults.h"
#include "app/MainWindowLook.h"
#include "app/TimerForm.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "platform/files/IniFileEdit.h"
#include "platform/text/IntText.h"
#include "platform/os/Os.h"
#include "platform/text/Text1251.h"

namespace {

const AnsiString kFileName = "Zorvik.ini";

// The five edit boxes in file order, with the value that each gets when there is no file and when
// its value cannot be read.
struct EditSetting {
  const char* Section;
  const char* Key;
  ViewItem Edit;
  std::int32_t Fallback;
};

constexpr EditSetting kEditSettings[] = {
    {"Beep", "Repeat", ViewItem::XPEdit1, kDefaultRepeats},
    {"Beep", "Freq", ViewItem::XPEdit2, kDefaultFrequency},
    {"Beep", "Duration", ViewItem::XPEdit3, kDefaultDuration},
    {"Timer", "Min", ViewItem::TimerMinEdit, kDefaultMinutes},
    {"Timer", "Sec", ViewItem::TimerSecEdit, kDefaultSeconds},
};

AnsiString& SettingsFolder() {
  static AnsiString folder;
  return folder;
}

// Joined without looking at the directory's last character, so a root directory gives two
// separators in a row.
AnsiString SettingsPath() {
  return (SettingsFolder().empty() ? GetCurrentDir() : SettingsFolder()) + PathSeparator() + kFileName;
}

// One line of the error report, ending with its carriage return.
AnsiString ReadErrorLine(const AnsiString& section, const AnsiString& key, bool reset) {
  static const AnsiString kPrefix = Utf8ToAnsi("Ошибка чтения записи [");
  static const AnsiString kReset = Utf8ToAnsi(" (сброшено)");
  return kPrefix + section + "\\" + key + "]" + (reset ? kReset : AnsiString()) + "\r";
}

}  // namespace

void SetSettingsFolder(const AnsiString& folder) { SettingsFolder() = folder; }

void ReadSetting(const AnsiString& section, const AnsiString& key, AnsiString& value) {
  TIniFile ini(SettingsPath());
  value = ini.ReadString(section, key, "Error");
}

void WriteSetting(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  TIniFile ini(SettingsPath());
  ini.WriteString(section, key, value);
}

void LoadSettings() {
  MainForm->SetPanelWidth(kCompactWidth);
  // A save that a kill cut short on a file system that cannot replace a file in one step may
  // have left the new file whole beside a missing one: it takes the name before anything looks.
  RecoverReplacement(SettingsPath());
  // The bare name: the same file in the working directory that the reads open.
  if (!FileExists(SettingsFolder().empty() ? kFileName : SettingsPath())) {
    MainForm->SetChecked(ViewItem::XPCheckBox1, true);
    for (const EditSetting& setting : kEditSettings) MainForm->SetText(setting.Edit, IntToStr(setting.Fallback));
    return;
  }

  AnsiString errors;
  AnsiString value;
  std::int32_t number = 0;
  ReadSetting("Application", "Position_X", value);
  if (TryStrToInt(value, number)) MainForm->SetLeft(number);
  else errors += ReadErrorLine("Application", "Position_X", false);
  ReadSetting("Application", "Position_Y", value);
  if (TryStrToInt(value, number)) MainForm->SetTop(number);
  else errors += ReadErrorLine("Application", "Position_Y", false);
  ReadSetting("Beep", "Enabled", value);
  if (value == "Error") {
    MainForm->SetChecked(ViewItem::XPCheckBox1, true);
    errors += ReadErrorLine("Beep", "Enabled", false);
  } else {
    MainForm->SetChecked(ViewItem::XPCheckBox1, value == "True");
  }
  for (const EditSetting& setting : kEditSettings) {
    ReadSetting(setting.Section, setting.Key, value);
    if (TryStrToInt(value, number)) {
      MainForm->SetText(setting.Edit, IntToStr(number));
    } else {
      errors += ReadErrorLine(setting.Section, setting.Key, true);
      MainForm->SetText(setting.Edit, IntToStr(setting.Fallback));
    }
  }
  if (!errors.empty()) MessageBoxA(errors, Utf8ToAnsi("Ошибка загрузки настроек"), MB_OK);
}

void SaveSettings() {
  // The values are set one by one, but reach the file in one replacement: a save cut short, or
  // two instances closing at once, leave one whole set of settings, and a failed save none.
  IniFileEdit file(SettingsPath());
  file.WriteString("Application", "Position_X", IntToStr(MainForm->GetLeft()));
  file.WriteString("Application", "Position_Y", IntToStr(MainForm->GetTop()));
  file.WriteString("Beep", "Enabled", MainForm->GetChecked(ViewItem::XPCheckBox1) ? "True" : "False");
  for (const EditSetting& setting : kEditSettings)
    file.WriteString(setting.Section, setting.Key, MainForm->GetText(setting.Edit));
  file.UpdateFile();
}
