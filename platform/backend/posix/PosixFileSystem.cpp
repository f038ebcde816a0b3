// platform/FileSystem.h on POSIX systems: the one place where the program talks to the file
// system directly.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

// The superuser passes access() for everything, so the mode's write bits are checked as well:
// a file or directory without any of them stays read-only for everyone, like a file with the
// read-only attribute on Windows.
bool Writable(const std::string& path, const struct stat& st, int mode) {
  return access(path.c_str(), mode) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Opens a new file beside target that no one else uses, or returns -1.
int CreateTempBeside(const std::string& directory, const std::string& baseName, std::string& tempName) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = directory + "/." + baseName + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp";
    int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

AnsiString PathSeparator() { return "/"; }

bool FileExists(const AnsiString& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

AnsiString GetCurrentDir() {
  std::error_code error;
  fs::path dir = fs::current_path(error);
  return error ? AnsiString(".") : AnsiString(dir.string());
}

FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes) {
  bytes.clear();
  // Not blocking: a pipe in the file's place must not stop the program.
  int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buffer[65536];
  while (ok) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (!ok) bytes.clear();
  return ok ? FileReadResult::Ok : FileReadResult::Failed;
}

bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes) {
  std::error_code error;
  fs::path target(name);
  if (fs::is_symlink(target, error)) {
    target = fs::canonical(target, error);
    if (error) return false;
  }
  const std::string targetName = target.string();
  fs::path parent = target.parent_path();
  const std::string directory = parent.empty() ? std::string(".") : parent.string();

  struct stat old;
  const bool exists = stat(targetName.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || !Writable(targetName, old, W_OK))) return false;
  if (!exists && errno != ENOENT) return false;
  struct stat dir;
  if (stat(directory.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode) || !Writable(directory, dir, W_OK | X_OK))
    return false;

  std::string tempName;
  int fd = CreateTempBeside(directory, target.filename().string(), tempName);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && exists) {
    // Only the superuser may give the file away; for everyone else the new file is theirs anyway.
    // The owner comes first because a change of owner clears the set-id bits.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
      if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      }
    }
    ok = fchmod(fd, old.st_mode & 07777) == 0;
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(tempName.c_str(), targetName.c_str()) == 0;
  if (!ok) {
    unlink(tempName.c_str());
    return false;
  }
  // The rename itself reaches the disk only with the directory.
  int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}
