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
#include <string>

#include "platform/core/Types.h"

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

// The largest file that ReadFileBytes reads, on every OS. A settings file is well under a
// kilobyte; a larger one is something else, and reading it whole would cost its size in memory
// and time on every read.
constexpr std::int64_t kFileSizeLimit = 1024 * 1024;

// The whole content of a file, read while no replacement in place (see ReplaceFileBytes) is under
// way; a lock that someone else keeps on the file delays the reads of it only briefly, once.
// Missing: there is no such file; Failed: it is there (or may be) but cannot be read, is not a
// regular file (a pipe, socket or device), holds more than kFileSizeLimit bytes, or is reached
// through a link that ReplaceFileBytes would not follow. bytes is empty unless the result is Ok.
FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes);

// Makes the file hold exactly bytes. Symbolic links are followed, and a dangling one gets its
// target created, as writing through the link would; but in a folder that everyone may write and
// only owners may delete from (sticky, as /tmp), a link is followed only when it belongs to the
// one who saves or to the folder's owner, so that nobody can make the program write into another
// person's files.
//
// Where it can, the bytes go to a new file beside the target, which then takes the target's name
// with its permissions: at every moment, even when the process is killed, the file is either the
// old or the new one. That needs a writable folder and a file with one name that belongs to the
// one who saves. Otherwise the existing file is rewritten in place and flushed to disk, under a
// lock that keeps other replacements and readers out; it keeps its owner, permissions and other
// names. New files written beside the target carry the process's id in their names, and those
// left behind by a process that no longer runs are removed.
//
// The new file beside the target is readable and writable by its owner alone until it has the
// target's group, then takes the target's permissions; a file made anew keeps these (0600).
//
// False, with the file as it was, when it can be written neither way (the disk full included).
// A file or folder without any write permission counts as read-only even for the superuser, as
// the read-only attribute does on Windows.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes);
