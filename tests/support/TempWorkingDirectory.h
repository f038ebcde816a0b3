// A fresh, empty directory that is the working directory while a test runs; afterwards the old
// working directory comes back and the directory is removed with everything in it.
#pragma once

#include <string>
#include <string_view>

class TempWorkingDirectory {
 public:
  TempWorkingDirectory();
  ~TempWorkingDirectory();
  TempWorkingDirectory(const TempWorkingDirectory&) = delete;
  TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

  // The directory's full path, as the system reports the working directory.
  const std::string& Path() const { return path_; }
  // Path() + "/" + name.
  std::string File(std::string_view name) const;

 private:
  std::string path_;
  std::string oldPath_;
};

// Whole-file helpers for tests; they fail the test when the file cannot be used.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, std::string_view bytes);
