// Files and the working directory, under their classic names where they have one. This is all of
// the file system that the layers above the backends see; each OS implements it in a folder of its
// own under platform/backend/ (posix/ today), and PathToAnsi is shared by all.
//
// Paths are byte strings as the OS names its files, passed through unchanged so that every
// directory can be reached: the bytes themselves on POSIX systems (UTF-8 on Linux), UTF-8 on
// Windows, where the implementation converts them for the wide API. Only a path shown in a text
// is converted, with PathToAnsi. None of these functions throws.
#pragma once

#include <string>

#include "platform/Types.h"

// The character that separates the parts of a path: "/" on POSIX systems, "\" on Windows.
AnsiString PathSeparator();

// True for a file that exists and is not a directory; false for anything that cannot be looked at.
bool FileExists(const AnsiString& name);

// The process's working directory, without a trailing separator except for a root directory;
// "." when the system cannot report it (the directory has been removed).
AnsiString GetCurrentDir();

// A path as 1251 text for a message; what 1251 cannot hold becomes '?'.
AnsiString PathToAnsi(const AnsiString& path);

enum class FileReadResult { Ok, Missing, Failed };

// The whole content of a file. Missing: there is no such file; Failed: it is there (or may be)
// but cannot be read, or is not a regular file.
FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes);

// Makes the file hold exactly bytes, so that at every moment it is either the old or the new
// file: the bytes go to a new file beside it, which then takes the old one's place with its
// permissions. A symbolic link stays and its target is replaced. False, with the file unchanged,
// when the file or its directory cannot be written; a file or directory without any write
// permission bit counts as read-only even for the superuser.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes);
