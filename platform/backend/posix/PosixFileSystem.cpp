// platform/files/FileSystem.h on POSIX systems: the one place where the program talks to the file
// system directly.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files/FileSystem.h"

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one lookup.
constexpr int kMaxLinks = 40;
// How long a save waits for another one's lock before it gives up, so that a lock held forever
// cannot hang the program.
constexpr int kWriteLockWaitMs = 2000;
// How long a read waits for a replacement in place to end; one takes milliseconds, so a lock
// held longer is someone else's, and the reads of that file go on without waiting for it again.
constexpr int kReadLockWaitMs = 100;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  // Closes now, for the error that close reports on some file systems.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// The superuser passes access() for everything, so the mode's write bits are checked as well:
// a file or directory without any of them stays read-only for everyone, like a file with the
// read-only attribute on Windows.
bool Writable(const std::string& path, const struct stat& st, int mode) {
  return access(path.c_str(), mode) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LockWithin(int fd, int operation, int waitMs) {
  for (int waited = 0;; waited += 10) {
    if (flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (waited >= waitMs) return false;
    const timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
}

bool WriteAll(int fd, const std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// False for a read error or more than kFileSizeLimit bytes: a file's size is checked before,
// but some (those in /proc) tell none, and a file may grow meanwhile.
bool ReadAll(int fd, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const std::size_t room = static_cast<std::size_t>(kFileSizeLimit) + 1 - bytes.size();
    ssize_t n = read(fd, buffer, std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > static_cast<std::size_t>(kFileSizeLimit)) return false;
  }
}

// Follows the symbolic links that path ends in, as an open for writing would, and leaves in path
// the name that they reach, which need not exist. False for a loop of links, a link that cannot
// be read, or one that the rule of shared folders forbids to follow.
bool FollowLinks(std::string& path) {
  for (int links = 0;; ++links) {
    struct stat link;
    if (lstat(path.c_str(), &link) != 0) return errno == ENOENT;
    if (!S_ISLNK(link.st_mode)) return true;
    if (links == kMaxLinks) return false;
    const std::string directory = DirectoryOf(path);
    struct stat dir;
    if (stat(directory.c_str(), &dir) != 0) return false;
    // The kernel's protected_symlinks rule, kept whether or not the system enables it.
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    if (shared && link.st_uid != geteuid() && link.st_uid != dir.st_uid) return false;
    std::string target(256, '\0');
    for (;;) {
      ssize_t n = readlink(path.c_str(), target.data(), target.size());
      if (n < 0) return false;
      if (static_cast<std::size_t>(n) < target.size()) {
        target.resize(static_cast<std::size_t>(n));
        break;
      }
      target.resize(target.size() * 2);
    }
    if (target.empty()) return false;
    path = target[0] == '/' ? target : directory + "/" + target;
  }
}

// The names of new files beside target: "." target "." pid "." counter, then ".tmp" while it is
// written and ".new" once it is whole.
std::string TempPrefix(const std::string& baseName) { return "." + baseName + "."; }

// The process that wrote a file of that name, or 0 when the name is not one of ours; whole tells
// a ".new" file from a ".tmp" one.
pid_t TempOwner(const std::string& entry, const std::string& prefix, bool& whole) {
  static const std::string kWritten = ".tmp", kWhole = ".new";
  if (entry.size() <= prefix.size() + kWritten.size() || entry.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string suffix = entry.substr(entry.size() - kWritten.size());
  if (suffix != kWritten && suffix != kWhole) return 0;
  whole = suffix == kWhole;
  const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - kWritten.size());
  const std::size_t dot = middle.find('.');
  if (dot == 0 || dot == std::string::npos || dot > 9 || dot + 1 == middle.size()) return 0;
  if (middle.find_first_not_of("0123456789") != dot || middle.find_first_not_of("0123456789", dot + 1) != std::string::npos)
    return 0;
  return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

struct TempFile {
  std::string Path;
  bool Whole = false;
  timespec Written{};
};

// The new files of replacements that were cut short by the end of their process (a kill, a crash,
// a power cut), our own regular files only; a file of a process that still runs is its
// replacement under way.
std::vector<TempFile> StaleTemps(const std::string& directory, const std::string& baseName) {
  std::vector<TempFile> stale;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return stale;
  const std::string prefix = TempPrefix(baseName);
  while (dirent* entry = readdir(dir)) {
    bool whole = false;
    const pid_t pid = TempOwner(entry->d_name, prefix, whole);
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    const std::string name = directory + "/" + entry->d_name;
    struct stat st;
    if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
      stale.push_back({name, whole, st.st_mtim});
  }
  closedir(dir);
  return stale;
}

// When the target is missing, the newest whole new file that a process left takes its name.
void Recover(const std::string& directory, const std::string& baseName) {
  const std::string target = directory + "/" + baseName;
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 || errno != ENOENT) return;
  const TempFile* newest = nullptr;
  const std::vector<TempFile> stale = StaleTemps(directory, baseName);
  for (const TempFile& temp : stale)
    if (temp.Whole &&
        (!newest || temp.Written.tv_sec > newest->Written.tv_sec ||
         (temp.Written.tv_sec == newest->Written.tv_sec && temp.Written.tv_nsec > newest->Written.tv_nsec)))
      newest = &temp;
  if (!newest) return;
  // Without replacing: a file that has taken the name meanwhile is the newer one. A file system
  // without hard links takes a rename, after one more look.
  if (link(newest->Path.c_str(), target.c_str()) == 0)
    unlink(newest->Path.c_str());
  else if (errno != EEXIST && lstat(target.c_str(), &st) != 0 && errno == ENOENT)
    rename(newest->Path.c_str(), target.c_str());
}

// Removes the new files that processes which no longer run left beside the target, after the
// missing target has taken the newest whole one.
void RemoveStaleTemps(const std::string& directory, const std::string& baseName) {
  Recover(directory, baseName);
  for (const TempFile& temp : StaleTemps(directory, baseName)) unlink(temp.Path.c_str());
}

// Opens a new file beside the target that no one else uses, or returns -1. base is its name
// without the ".tmp".
int CreateTempBeside(const std::string& directory, const std::string& baseName, mode_t mode, std::string& base) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    base = directory + "/" + TempPrefix(baseName) + std::to_string(getpid()) + "." + std::to_string(counter++);
    int fd = open((base + ".tmp").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

enum class Outcome { Done, Failed, NotThisWay, Stopped };

// The new file beside the target takes its name. old is the target as it is, or null when there
// is none yet.
Outcome ReplaceByRename(const std::string& target, const struct stat* old, const std::string& bytes) {
  const std::string directory = DirectoryOf(target);
  const std::string baseName = NameOf(target);
  RemoveStaleTemps(directory, baseName);
  std::string base;
  // Private from its first byte, even if the process is killed before it takes the name: the
  // old file's bits for its owner (a new file is its owner's alone), the others' bits only once
  // the group is the old file's.
  const mode_t mode = old ? old->st_mode & S_IRWXU : S_IRUSR | S_IWUSR;
  Descriptor temp(CreateTempBeside(directory, baseName, mode, base));
  if (temp.Get() < 0) return old ? Outcome::NotThisWay : Outcome::Failed;
  const std::string tempName = base + ".tmp", wholeName = base + ".new";
  bool ok = WriteAll(temp.Get(), bytes, 0);
  if (ok && old) {
    // The new file is ours already; its group may be the folder's or our own, and only a group
    // that we belong to can be given back. One that cannot is kept by writing in place.
    struct stat mine;
    if (fstat(temp.Get(), &mine) != 0 ||
        (mine.st_gid != old->st_gid && fchown(temp.Get(), static_cast<uid_t>(-1), old->st_gid) != 0)) {
      unlink(tempName.c_str());
      return Outcome::NotThisWay;
    }
    // After the group: a change of group clears the set-id bits.
    ok = fchmod(temp.Get(), old->st_mode & 07777) == 0;
  }
  ok = ok && fsync(temp.Get()) == 0;
  ok = temp.Close() && ok;
  if (ok && !ContinueReplacement(ReplaceStep::Written)) return Outcome::Stopped;
  ok = ok && rename(tempName.c_str(), wholeName.c_str()) == 0;
  if (!ok) {
    unlink(tempName.c_str());
    return Outcome::Failed;
  }
  if (!ContinueReplacement(ReplaceStep::Whole)) return Outcome::Stopped;
  if (rename(wholeName.c_str(), target.c_str()) != 0) {
    unlink(wholeName.c_str());
    return Outcome::Failed;
  }
  // The rename itself reaches the disk only with the directory.
  Descriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) fsync(dir.Get());
  return ContinueReplacement(ReplaceStep::Replaced) ? Outcome::Done : Outcome::Stopped;
}

// A file that someone keeps locked is still read, as if no lock were there; the wait for it is
// spent once for all the reads of that file.
void WaitForReplacement(int fd, const struct stat& st) {
  static dev_t heldDevice = 0;
  static ino_t heldInode = 0;
  const bool waitedBefore = heldInode != 0 && st.st_dev == heldDevice && st.st_ino == heldInode;
  if (LockWithin(fd, LOCK_SH, waitedBefore ? 0 : kReadLockWaitMs)) {
    heldInode = 0;
    return;
  }
  heldDevice = st.st_dev;
  heldInode = st.st_ino;
}

// Makes an open file hold bytes again, for a rewrite that failed on its way.
void PutBack(int fd, const std::string& bytes) {
  if (WriteAll(fd, bytes, 0) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) fsync(fd);
}

// Writes the new bytes over the old ones and cuts the file to their length, so that its inode,
// owner, permissions and other names stay. On a failure the old bytes are put back.
bool RewriteInPlace(const std::string& target, const struct stat& old, const std::string& bytes) {
  // Not following a link or blocking on a pipe that has taken the name since it was looked at.
  Descriptor file(open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0 || !LockWithin(file.Get(), LOCK_EX, kWriteLockWaitMs)) return false;
  struct stat now;
  if (fstat(file.Get(), &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino) return false;
  std::string oldBytes;
  if (!ReadAll(file.Get(), oldBytes)) return false;
  // Claiming the space first lets a full disk fail the save before any byte has changed (the
  // put-back then only gives up the claim).
  const bool claimed = fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) == 0 ||
                       errno == EOPNOTSUPP || errno == ENOSYS;
  if (claimed && WriteAll(file.Get(), bytes, 0) && ftruncate(file.Get(), static_cast<off_t>(bytes.size())) == 0 &&
      fsync(file.Get()) == 0)
    return true;
  // The old bytes fit in the space that they had.
  PutBack(file.Get(), oldBytes);
  return false;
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

// The launcher enters the folder (dist/zorvik-launch.in).
AnsiString InstalledSettingsFolder(const AnsiString&) { return {}; }

FileReadResult ReadFileBytes(const AnsiString& name, std::string& bytes) {
  bytes.clear();
  // The links that a save would refuse to follow are not followed for reading either: the program
  // shows no values from a file that someone else chose for it.
  std::string target = name;
  if (!FollowLinks(target)) return FileReadResult::Failed;
  // Not blocking: a pipe in the file's place must not stop the program.
  Descriptor file(open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (file.Get() < 0 && errno == ENOENT) {
    Recover(DirectoryOf(target), NameOf(target));
    file.Reset(open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  }
  if (file.Get() < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
  struct stat st;
  if (fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kFileSizeLimit) return FileReadResult::Failed;
  WaitForReplacement(file.Get(), st);
  if (ReadAll(file.Get(), bytes)) return FileReadResult::Ok;
  bytes.clear();
  return FileReadResult::Failed;
}

void RecoverReplacement(const AnsiString& name) {
  std::string target = name;
  if (FollowLinks(target) && !NameOf(target).empty()) Recover(DirectoryOf(target), NameOf(target));
}

bool ReplaceFileBytes(const AnsiString& name, const std::string& bytes) {
  std::string target = name;
  if (!FollowLinks(target) || NameOf(target).empty()) return false;
  const std::string directory = DirectoryOf(target);
  struct stat dir;
  if (stat(directory.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return false;
  const bool folderWritable = Writable(directory, dir, W_OK | X_OK);

  struct stat old;
  if (lstat(target.c_str(), &old) != 0)
    return errno == ENOENT && folderWritable && ReplaceByRename(target, nullptr, bytes) == Outcome::Done;
  if (!S_ISREG(old.st_mode) || !Writable(target, old, W_OK)) return false;
  if (folderWritable && old.st_nlink == 1 && old.st_uid == geteuid()) {
    const Outcome outcome = ReplaceByRename(target, &old, bytes);
    if (outcome != Outcome::NotThisWay) return outcome == Outcome::Done;
  }
  return RewriteInPlace(target, old, bytes);
}
