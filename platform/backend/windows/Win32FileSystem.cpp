// The file system of Windows behind platform/files/FileSystem.h. Paths arrive as UTF-8 and reach the
// system as UTF-16 through the wide API.
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <string>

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

// The names of new files beside the target: "." name "." process id "." counter ".tmp".
std::wstring TempPrefix(const std::wstring& name) { return L"." + name + L"."; }

// Removes the new files that a process that no longer runs left beside the target.
void RemoveStaleTemps(const std::wstring& directory, const std::wstring& name) {
  const std::wstring prefix = TempPrefix(name);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((directory + L"\\" + prefix + L"*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::wstring entry = found.cFileName;
    std::size_t dot = entry.find(L'.', prefix.size());
    if (dot == std::wstring::npos || dot == prefix.size()) continue;
    DWORD pid = 0;
    bool digits = true;
    for (std::size_t i = prefix.size(); i < dot; ++i) {
      if (entry[i] < L'0' || entry[i] > L'9' || pid > 100'000'000) digits = false;
      pid = pid * 10 + static_cast<DWORD>(entry[i] - L'0');
    }
    if (!digits || pid == GetCurrentProcessId()) continue;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
      CloseHandle(process);
      continue;
    }
    if (GetLastError() != ERROR_INVALID_PARAMETER) continue;  // it runs, under someone else
    DeleteFileW((directory + L"\\" + entry).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Writes the bytes to a new file beside the target, which then takes its place. False, with no new
// file left behind, when the folder does not take new files or the exchange fails.
bool ReplaceThroughTemp(const std::wstring& target, DWORD attributes, const std::string& bytes) {
  std::wstring directory, name;
  SplitPath(target, directory, name);
  RemoveStaleTemps(directory, name);
  static unsigned counter = 0;
  std::wstring temp;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temp = directory + L"\\" + TempPrefix(name) + std::to_wstring(GetCurrentProcessId()) + L"." +
           std::to_wstring(counter++) + L".tmp";
    created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  FileHandle file(created);
  if (!file.Valid()) return false;
  bool ok = WriteAll(file.Get(), bytes, 0) && FlushFileBuffers(file.Get());
  ok = file.Close() && ok;
  // ReplaceFileW keeps the target's attributes and security on Windows; Wine's keeps neither, so
  // the attributes go on the new file first.
  ok = ok && SetFileAttributesW(temp.c_str(),
                                attributes & kKeptAttributes ? attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
  ok = ok && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

// Makes an open file hold bytes again, for a rewrite that failed on its way.
void PutBack(HANDLE file, const std::string& bytes) {
  if (WriteAll(file, bytes, 0) && SetEndAt(file, bytes.size())) FlushFileBuffers(file);
}

// Writes the new bytes over the old ones and cuts the file to their length, so that the file and
// its other names stay; no other process may open it meanwhile. The part past the old end is
// written first: when the disk cannot take it, no old byte has changed yet. On any failure the
// old bytes are put back, in the room that they had.
bool RewriteInPlace(const std::wstring& target, const std::string& bytes) {
  FileHandle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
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

}  // namespace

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
  FileHandle file(CreateFileW(Utf8ToWide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadResult::Missing
                                                                          : FileReadResult::Failed;
  }
  // Only a file on disk: a pipe or a device in its place must not stop the program.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return FileReadResult::Failed;
  if (ReadAll(file.Get(), bytes)) return FileReadResult::Ok;
  bytes.clear();
  return FileReadResult::Failed;
}

// The read-only attribute makes a file read-only for everyone, as on the original platform.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes) {
  std::wstring target;
  BY_HANDLE_FILE_INFORMATION info;
  bool created = false;
  if (!OpenTarget(Utf8ToWide(name), target, info, created)) return false;
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  // A file with other names is changed where it is, so that they all see the new bytes.
  if ((info.nNumberOfLinks == 1 && ReplaceThroughTemp(target, info.dwFileAttributes, bytes)) ||
      RewriteInPlace(target, bytes))
    return true;
  if (created) DeleteFileW(target.c_str());
  return false;
}
