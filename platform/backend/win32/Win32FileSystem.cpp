// The file system of Windows behind platform/files/FileSystem.h. Paths arrive as UTF-8 and reach the
// system as UTF-16 through the wide API.
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <string>

#include "platform/backend/win32/WideText.h"
#include "platform/backend/win32/WindowsApi.h"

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
  bool Close() {
    HANDLE h = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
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

// Writes the bytes to a new file beside the target, which then takes its name. False, with no new
// file left behind, when the folder does not take new files or the exchange fails.
bool ReplaceThroughTemp(const std::wstring& target, bool exists, const std::string& bytes) {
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
  bool ok = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
  ok = file.Close() && ok;
  // ReplaceFileW keeps the target's attributes and security; a new target takes the folder's.
  if (ok)
    ok = (exists && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                 nullptr)) ||
         MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

// The file rewritten where it is, for a folder that takes no new files: no other process may
// open it meanwhile.
bool RewriteInPlace(const std::wstring& target, const std::string& bytes) {
  FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  return WriteAll(file.Get(), bytes) && SetEndOfFile(file.Get()) && FlushFileBuffers(file.Get());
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
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
      bytes.clear();
      return FileReadResult::Failed;
    }
    if (got == 0) return FileReadResult::Ok;
    bytes.append(buffer, got);
  }
}

// The read-only attribute makes a file read-only for everyone, as on the original platform.
bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes) {
  std::wstring target = Utf8ToWide(name);
  DWORD attributes = GetFileAttributesW(target.c_str());
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) return false;
  if (ReplaceThroughTemp(target, exists, bytes)) return true;
  return exists && RewriteInPlace(target, bytes);
}
