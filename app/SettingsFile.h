// The settings file Zorvik.ini in the current working directory, or in the installed program's
// own settings folder.
#pragma once

#include "platform/core/Types.h"

// The folder of the settings file from now on; empty: the working directory, as it is at each
// read and write.
void SetSettingsFolder(const AnsiString& folder);

// Reads one value; "Error" when the file, the section or the key is not there. Never fails.
void ReadSetting(const AnsiString& section, const AnsiString& key, AnsiString& value);
// Writes one value in a replacement of its own; raises EIniFileException when the file cannot be
// written.
void WriteSetting(const AnsiString& section, const AnsiString& key, const AnsiString& value);

// The load at window creation (compact view, values, one message box of reading errors).
void LoadSettings();
// The save at close: the eight values in table order, in one replacement of the file; a write
// error propagates, with the file as it was. A file that would grow past the size that the load
// reads (kFileSizeLimit) is not written: that is a write error too.
void SaveSettings();
