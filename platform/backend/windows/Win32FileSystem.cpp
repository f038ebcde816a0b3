// The file system of Windows behind platform/files/FileSystem.h. Paths arrive as UTF-8 and reach the
// system as UTF-16 through the wide API.
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/windows/WidePath.h"
#include "platform/backend/windows/WindowsApi.h"

namespace {

// Closes a handle when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  void Reset(HANDLE handle) {
    if (Valid()) CloseHandle(handle_);
    handle_ = handle;
  }
  bool Close() {
    HANDLE h = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE handle_;
};

// The attributes that a save gives the new file, as the old one had them.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool WriteAll(HANDLE file, const std::string& bytes, std::size_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + done);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset + done) >> 32);
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, &at) || written == 0) return false;
    done += written;
  }
  return true;
}

// False for a read error or more than kFileSizeLimit bytes: the size is checked before the first
// byte, and the reads stop one byte past the limit, as a file may grow meanwhile.
bool ReadAll(HANDLE file, std::string& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart > kFileSizeLimit) return false;
  char buffer[65536];
  for (;;) {
    const std::size_t room = static_cast<std::size_t>(kFileSizeLimit) + 1 - bytes.size();
    DWORD got = 0;
    if (!ReadFile(file, buffer, static_cast<DWORD>(std::min(sizeof buffer, room)), &got, nullptr)) return false;
    if (got == 0) return true;
    bytes.append(buffer, got);
    if (bytes.size() > static_cast<std::size_t>(kFileSizeLimit)) return false;
  }
}

bool SetEndAt(HANDLE file, std::size_t size) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// The folder part of a path ("." for a bare name) and the name part.
void SplitPath(const std::wstring& path, std::wstring& directory, std::wstring& name) {
  std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) {
    std::size_t colon = path.find(L':');
    directory = colon == std::wstring::npos ? L"." : path.substr(0, colon + 1);
    name = colon == std::wstring::npos ? path : path.substr(colon + 1);
    return;
  }
  directory = path.substr(0, slash == 0 ? 1 : slash);
  name = path.substr(slash + 1);
}

// How long a save waits for another process that holds the file (another instance saving or
// reading it) before it gives up, as on Linux, so that a file held forever cannot hang the program.
constexpr ULONGLONG kWriteWaitMs = 2000;
// How long a read waits for a rewrite in place to end; one takes milliseconds, so a file held
// longer is someone else's, and the reads of that file go on without waiting for it again.
constexpr ULONGLONG kReadWaitMs = 100;
constexpr DWORD kRetryPauseMs = 10;

// Tries again while attempt fails with an error that busy accepts (someone else holds the file),
// until the deadline (GetTickCount64). The last error stays the attempt's.
template <class Attempt, class Busy>
bool RetryWhileBusy(ULONGLONG deadline, Attempt attempt, Busy busy) {
  for (;;) {
    if (attempt()) return true;
    const DWORD error = GetLastError();
    if (!busy(error) || GetTickCount64() >= deadline) {
      SetLastError(error);
      return false;
    }
    ::Sleep(kRetryPauseMs);
  }
}

// Another process has the file open in a way that excludes this open.
bool SharingConflict(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// A file that is open cannot be renamed over: Windows refuses it unless every handle shares
// deletion, Wine whenever it is open at all, with access denied.
bool RenameConflict(DWORD error) { return SharingConflict(error) || error == ERROR_ACCESS_DENIED; }

// The names of new files beside the target: "." name "." process id "." counter, then ".tmp"
// while it is written and ".new" once it is whole.
std::wstring TempPrefix(const std::wstring& name) { return L"." + name + L"."; }

struct TempFile {
  std::wstring Path;
  bool Whole = false;
  FILETIME Written{};
};

// The new files beside the target that processes which no longer run have left.
std::vector<TempFile> StaleTemps(const std::wstring& directory, const std::wstring& name) {
  std::vector<TempFile> stale;
  const std::wstring prefix = TempPrefix(name);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((directory + L"\\" + prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return stale;
  do {
    const std::wstring entry = found.cFileName;
    const std::size_t dot = entry.find(L'.', prefix.size());
    const std::size_t suffix = entry.rfind(L'.');
    if (dot == std::wstring::npos || dot == prefix.size() || dot > prefix.size() + 9 || suffix <= dot + 1) continue;
    const std::wstring kind = entry.substr(suffix);
    if ((kind != L".tmp" && kind != L".new") || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    const auto digits = [&](std::size_t from, std::size_t to) {
      return std::all_of(entry.begin() + from, entry.begin() + to, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    };
    if (!digits(prefix.size(), dot) || !digits(dot + 1, suffix)) continue;
    const DWORD pid = static_cast<DWORD>(std::stoul(entry.substr(prefix.size(), dot - prefix.size())));
    if (pid == GetCurrentProcessId()) continue;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
      CloseHandle(process);
      continue;
    }
    if (GetLastError() != ERROR_INVALID_PARAMETER) continue;  // it runs, under someone else
    stale.push_back({directory + L"\\" + entry, kind == L".new", found.ftLastWriteTime});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return stale;
}

// When the target is missing, the newest whole new file that a process left takes its name.
void Recover(const std::wstring& directory, const std::wstring& name) {
  const std::wstring target = directory + L"\\" + name;
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND) return;
  const TempFile* newest = nullptr;
  const std::vector<TempFile> stale = StaleTemps(directory, name);
  for (const TempFile& temp : stale)
    if (temp.Whole && (!newest || CompareFileTime(&temp.Written, &newest->Written) > 0)) newest = &temp;
  // Without replacing: a file that has taken the name meanwhile is the newer one.
  if (newest) MoveFileExW(newest->Path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
}

// Removes the new files that processes which no longer run left beside the target, after the
// missing target has taken the newest whole one.
void RemoveStaleTemps(const std::wstring& directory, const std::wstring& name) {
  Recover(directory, name);
  for (const TempFile& temp : StaleTemps(directory, name)) DeleteFileW(temp.Path.c_str());
}

// A file's security descriptor, or an empty one when it cannot be read.
std::vector<unsigned char> SecurityOf(const std::wstring& path, SECURITY_INFORMATION what) {
  DWORD needed = 0;
  GetFileSecurityW(path.c_str(), what, nullptr, 0, &needed);
  std::vector<unsigned char> descriptor(needed);
  if (needed == 0 || !GetFileSecurityW(path.c_str(), what, descriptor.data(), needed, &needed)) descriptor.clear();
  return descriptor;
}

// The new file takes the old one's access list, as ReplaceFileW keeps it. False when the new file
// would belong to someone else than the old one does (a file that another user owns, or one
// saved by an administrator whose files the Administrators group owns), or when the old file's
// security cannot be read or given: the file is then rewritten in place, which keeps all of it.
bool TakeSecurity(const std::wstring& old, const std::wstring& temp) {
  std::vector<unsigned char> oldOwner = SecurityOf(old, OWNER_SECURITY_INFORMATION);
  std::vector<unsigned char> newOwner = SecurityOf(temp, OWNER_SECURITY_INFORMATION);
  std::vector<unsigned char> access = SecurityOf(old, DACL_SECURITY_INFORMATION);
  if (oldOwner.empty() || newOwner.empty() || access.empty()) return false;
  PSID a = nullptr, b = nullptr;
  BOOL defaulted = FALSE;
  if (!GetSecurityDescriptorOwner(oldOwner.data(), &a, &defaulted) ||
      !GetSecurityDescriptorOwner(newOwner.data(), &b, &defaulted) || !a || !b || !EqualSid(a, b))
    return false;
  return SetFileSecurityW(temp.c_str(), DACL_SECURITY_INFORMATION, access.data()) != 0;
}

enum class Outcome { Done, Stopped, NotThisWay };

// Writes the bytes to a new file beside the target, which then takes its name in one step of the
// file system (MoveFileExW, a rename that replaces), keeping the old file's attributes and access
// list. NotThisWay, with no new file left behind, when the folder does not take new files, the
// old file's security cannot be kept, or the exchange fails; Stopped when the test hook stops it.
//
// Not ReplaceFileW: Wine's moves the old file away, removes it and only then moves the new one in,
// so that a kill in between leaves no file under the name. What MoveFileExW does not keep, and
// ReplaceFileW would: the old file's alternate data streams, object id and encryption (an
// encrypted file is rewritten in place), and its creation time and short name unless NTFS's
// tunnelling gives them back.
Outcome ReplaceThroughTemp(const std::wstring& target, DWORD attributes, const std::string& bytes, ULONGLONG deadline) {
  if (attributes & FILE_ATTRIBUTE_ENCRYPTED) return Outcome::NotThisWay;
  std::wstring directory, name;
  SplitPath(target, directory, name);
  RemoveStaleTemps(directory, name);
  static unsigned counter = 0;
  std::wstring base;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    base = directory + L"\\" + TempPrefix(name) + std::to_wstring(GetCurrentProcessId()) + L"." +
           std::to_wstring(counter++);
    created =
        CreateFileW((base + L".tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return Outcome::NotThisWay;
  }
  FileHandle file(created);
  if (!file.Valid()) return Outcome::NotThisWay;
  const std::wstring temp = base + L".tmp", whole = base + L".new";
  bool ok = WriteAll(file.Get(), bytes, 0) && FlushFileBuffers(file.Get());
  ok = file.Close() && ok;
  if (ok && !ContinueReplacement(ReplaceStep::Written)) return Outcome::Stopped;
  ok = ok && MoveFileExW(temp.c_str(), whole.c_str(), MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    DeleteFileW(temp.c_str());
    return Outcome::NotThisWay;
  }
  if (!ContinueReplacement(ReplaceStep::Whole)) return Outcome::Stopped;
  ok = SetFileAttributesW(whole.c_str(),
                          attributes & kKeptAttributes ? attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL) &&
       TakeSecurity(target, whole) &&
       RetryWhileBusy(
           deadline,
           [&] {
             return MoveFileExW(whole.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
           },
           RenameConflict);
  if (!ok) {
    DeleteFileW(whole.c_str());
    return Outcome::NotThisWay;
  }
  return ContinueReplacement(ReplaceStep::Replaced) ? Outcome::Done : Outcome::Stopped;
}

// Makes an open file hold bytes again, for a rewrite that failed on its way.
void PutBack(HANDLE file, const std::string& bytes) {
  if (WriteAll(file, bytes, 0) && SetEndAt(file, bytes.size())) FlushFileBuffers(file);
}

// Writes the new bytes over the old ones and cuts the file to their length, so that the file and
// its other names stay; no other process may open it meanwhile, and one that has it open is
// waited for. The part past the old end is written first: when the disk cannot take it, no old
// byte has changed yet. On any failure the old bytes are put back, in the room that they had.
bool RewriteInPlace(const std::wstring& target, const std::string& bytes, ULONGLONG deadline) {
  FileHandle file(INVALID_HANDLE_VALUE);
  RetryWhileBusy(
      deadline,
      [&] {
        file.Reset(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.Valid();
      },
      SharingConflict);
  if (!file.Valid()) return false;
  std::string old;
  if (!ReadAll(file.Get(), old)) return false;
  if (bytes.size() > old.size()) {
    // A file system that can reserve the room says so before anything is written.
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
    if (!SetFileInformationByHandle(file.Get(), FileAllocationInfo, &room, sizeof room) &&
        GetLastError() == ERROR_DISK_FULL)
      return false;
    if (!WriteAll(file.Get(), bytes.substr(old.size()), old.size())) {
      SetEndAt(file.Get(), old.size());
      return false;
    }
  }
  if (WriteAll(file.Get(), bytes.substr(0, std::min(old.size(), bytes.size())), 0) &&
      SetEndAt(file.Get(), bytes.size()) && FlushFileBuffers(file.Get()))
    return true;
  PutBack(file.Get(), old);
  return false;
}

// The file that name stands for, with every symbolic link and junction on its way followed
// ("\\?\C:\..."). A name that does not exist yet, or a link to nothing, is created empty first,
// as writing through it would create it: Wine does not show a dangling link as anything at all.
// created tells the caller to remove it again when the save fails.
bool OpenTarget(const std::wstring& name, std::wstring& target, BY_HANDLE_FILE_INFORMATION& info, bool& created) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  created = false;
  FileHandle file(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Valid()) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    file.Reset(
        CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    LARGE_INTEGER size{};
    created = GetFileSizeEx(file.Get(), &size) && size.QuadPart == 0;
  }
  // Only a file on disk, as for reading: a pipe or a device is not written over.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return false;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetFinalPathNameByHandleW(file.Get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (length == 0) return false;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(length);
  }
  target = path;
  return GetFileInformationByHandle(file.Get(), &info) != 0;
}

// A text value of the user's registry, or "" when it is not there.
std::wstring UserRegistryText(const std::wstring& key, const wchar_t* value) {
  DWORD size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
    return {};
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS)
    return {};
  text.resize(text.find(L'\0'));
  return text;
}

// Whether two paths name the same folder, whatever their spelling (case, short names, links).
bool SameFolder(const std::wstring& a, const std::wstring& b) {
  BY_HANDLE_FILE_INFORMATION info[2]{};
  const std::wstring* paths[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    FileHandle folder(CreateFileW(paths[i]->c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.Valid() || !GetFileInformationByHandle(folder.Get(), &info[i])) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// The folder that holds the running program.
std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::wstring directory, name;
  SplitPath(path, directory, name);
  return directory;
}

// Makes a folder and the folders above it that are missing.
void MakeFolders(const std::wstring& folder) {
  for (std::size_t at = folder.find_first_of(L"\\/", 3);; at = folder.find_first_of(L"\\/", at + 1)) {
    CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    if (at == std::wstring::npos) return;
  }
}

}  // namespace

AnsiString InstalledSettingsFolder(const AnsiString& product) {
  const std::wstring key = L"Software\\" + Utf8ToWide(product);
  const std::wstring program = UserRegistryText(key, L"Program");
  std::wstring settings = UserRegistryText(key, L"Settings");
  if (program.empty() || settings.empty() || !SameFolder(program, ProgramFolder())) return {};
  while (settings.size() > 3 && (settings.back() == L'\\' || settings.back() == L'/')) settings.pop_back();
  MakeFolders(settings);
  return WideToUtf8(settings);
}

AnsiString PathSeparator() { return "\\"; }

bool FileExists(const AnsiString& name) {
  DWORD attributes = GetFileAttributesW(Utf8ToWide(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

AnsiString GetCurrentDir() {
  DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return ".";
  std::wstring dir(size, L'\0');
  DWORD length = GetCurrentDirectoryW(size, dir.data());
  if (length == 0 || length >= size) return ".";
  dir.resize(length);
  return WideToUtf8(dir);
}

FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes) {
  bytes.clear();
  const std::wstring wide = Utf8ToWide(name);
  // A file that stayed held past the wait, by its name.
  static std::wstring held;
  FileHandle file(INVALID_HANDLE_VALUE);
  const bool opened = RetryWhileBusy(
      GetTickCount64() + (held == wide ? 0 : kReadWaitMs),
      [&] {
        file.Reset(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.Valid();
      },
      SharingConflict);
  if (!opened) {
    DWORD error = GetLastError();
    if (SharingConflict(error)) held = wide;
    if (error != ERROR_FILE_NOT_FOUND)
      return error == ERROR_PATH_NOT_FOUND ? FileReadResult::Missing : FileReadResult::Failed;
    RecoverReplacement(name);
    file.Reset(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
      error = GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadResult::Missing
                                                                            : FileReadResult::Failed;
    }
  }
  if (held == wide) held.clear();
  // Only a file on disk: a pipe or a device in its place must not stop the program.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return FileReadResult::Failed;
  if (ReadAll(file.Get(), bytes)) return FileReadResult::Ok;
  bytes.clear();
  return FileReadResult::Failed;
}

void RecoverReplacement(const AnsiString& name) {
  std::wstring directory, base;
  SplitPath(Utf8ToWide(name), directory, base);
  if (!base.empty()) Recover(directory, base);
}

// The read-only attribute makes a file read-only for everyone, as on the original platform.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes) {
  std::wstring target;
  BY_HANDLE_FILE_INFORMATION info;
  bool created = false;
  if (!OpenTarget(Utf8ToWide(name), target, info, created)) return false;
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  // One wait for another process that holds the file, whichever way the save goes.
  const ULONGLONG deadline = GetTickCount64() + kWriteWaitMs;
  // A file with other names is changed where it is, so that they all see the new bytes.
  if (info.nNumberOfLinks == 1) {
    const Outcome outcome = ReplaceThroughTemp(target, info.dwFileAttributes, bytes, deadline);
    if (outcome == Outcome::Done) return true;
    if (outcome == Outcome::Stopped) return false;
  }
  if (RewriteInPlace(target, bytes, deadline)) return true;
  if (created) DeleteFileW(target.c_str());
  return false;
}
