// Files and the working directory, under their classic names where they have one. This is all of
// the file system that the layers above the backends see; each OS implements it in a folder of its
// own under platform/backend/ (posix/, windows/), and PathToAnsi is shared by all.
//
// Paths are byte strings as the OS names its files, passed through unchanged so that every
// directory can be reached: the bytes themselves on POSIX systems (UTF-8 on Linux), UTF-8 on
// Windows, where the implementation converts them for the wide API. Only a path shown in a text
// is converted, with PathToAnsi. None of these functions throws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Types.h"

// The character that separates the parts of a path: "/" on POSIX systems, "\" on Windows.
AnsiString PathSeparator();

// True for a file that exists and is not a directory; false for anything that cannot be looked at.
bool FileExists(const AnsiString& name);

// The process's working directory, without a trailing separator except for a root directory;
// "." when the system cannot report it (the directory has been removed).
AnsiString GetCurrentDir();

// The folder where an installed program keeps its settings, however it was started: on Windows,
// when the running program is the one that its per-user installer put in place (the value
// "Program" under HKCU\Software\<product> names the folder that holds it), the folder that the
// value "Settings" there names (%APPDATA%\<product>), made again when it is gone. Empty for a
// program that no installer put there (the portable one), and on POSIX systems, where the desktop
// entry's launcher starts the program in its folder instead. The folder is named even when it
// cannot be made, so that the save's error names it.
AnsiString InstalledSettingsFolder(const AnsiString& product);

// A path as 1251 text for a message; what 1251 cannot hold becomes '?'.
AnsiString PathToAnsi(const AnsiString& path);

enum class FileReadResult { Ok, Missing, Failed };

// The largest file that ReadFileBytes reads, on every OS. A settings file is well under a
// kilobyte; a larger one is something else, and reading it whole would cost its size in memory
// and time on every read.
constexpr std::int64_t kFileSizeLimit = 1024 * 1024;

// The whole content of a file, read while no replacement in place (see ReplaceFileBytes) is under
// way; a lock that someone else keeps on the file delays the reads of it only briefly, once.
// Missing: there is no such file (after RecoverReplacement); Failed: it is there (or may be) but
// cannot be read, is not a regular file (a pipe, socket or device), holds more than
// kFileSizeLimit bytes, or is reached through a link that ReplaceFileBytes would not follow.
// bytes is empty unless the result is Ok.
FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes);

// Finishes a replacement by a new file (see ReplaceFileBytes) that the end of its process cut
// short after the new file was whole: when name does not exist and such a file lies beside it,
// left by a process that no longer runs, it takes the name (the newest, if there are several).
// A file system that replaces a file in one step never leaves that state; one that removes the
// old file before the new one takes its name does, for a moment. ReadFileBytes calls it for a
// file that is missing.
void RecoverReplacement(const AnsiString& name);

// Makes the file hold exactly bytes. Symbolic links are followed, and a dangling one gets its
// target created, as writing through the link would; but in a folder that everyone may write and
// only owners may delete from (sticky, as /tmp), a link is followed only when it belongs to the
// one who saves or to the folder's owner, so that nobody can make the program write into another
// person's files.
//
// Where it can, the bytes go to a new file beside the target, which then takes the target's name
// with its permissions in one step of the file system (rename(2); MoveFileExW on Windows): at
// every moment, even when the process is killed, the file is either the old or the new one. That
// needs a writable folder and a file with one name that belongs to the one who saves. Otherwise
// the existing file is rewritten in place and flushed to disk, under a lock that keeps other
// replacements and readers out; it keeps its owner, permissions and other names. Either way a
// save waits up to 2 seconds for another one, of this program or another, that holds the file.
// New files written beside the target carry the process's id in their names: "." name "." pid
// "." counter, then ".tmp" while it is written and ".new" once it is whole and flushed. Those left
// behind by a process that no longer runs are removed, except a whole one that RecoverReplacement
// gives the name.
//
// The new file beside the target is readable and writable by its owner alone until it has the
// target's group, then takes the target's permissions; a file made anew keeps these (0600).
//
// False, with the file as it was, when it can be written neither way (the disk full included).
// A file or folder without any write permission counts as read-only even for the superuser, as
// the read-only attribute does on Windows.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes);

// For tests: the steps of a replacement by a new file, at which a kill may stop it. The hook runs
// at each; when it returns false the replacement stops there, as if its process had been killed
// (ReplaceFileBytes then returns false and leaves everything as it is). Empty: no hook.
enum class ReplaceStep {
  Written,   // the new file holds all the bytes, flushed, still named ".tmp"
  Whole,     // it is named ".new"; the target is still the old file
  Replaced,  // it has taken the target's name
};
void SetReplaceStepHook(std::function<bool(ReplaceStep)> hook);
// Called by the file system of each OS at each step: true when the replacement goes on.
bool ContinueReplacement(ReplaceStep step);
