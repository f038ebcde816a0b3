/*
 * Moves the whole process into a private directory and back, so relative paths used during a test
 * resolve there. The constructor saves the directory that the destructor returns to, so nested
 * objects must end in reverse order. The file helpers report trouble without stopping the test.
 */
#include "tests/support/TempWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

TempWorkingDirectory::TempWorkingDirectory() {
  oldPath_ = fs::current_path().string();
  // A name that another test program has taken already is drawn again.
  std::random_device random;
  fs::path made;
  for (int attempt = 0; attempt < 100 && made.empty(); ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("zorvik-test-" + std::to_string(random()));
    std::error_code error;
    // An existing directory gives false without an error, so only one made here is accepted and
    // later deleted.
    if (fs::create_directory(candidate, error)) made = candidate;
  }
  if (made.empty()) throw std::runtime_error("cannot create a temporary directory");
  fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace);
  fs::current_path(made);
  path_ = fs::current_path().string();
}

TempWorkingDirectory::~TempWorkingDirectory() {
  std::error_code error;
  // Leaving comes first because some systems refuse to remove a current directory.
  fs::current_path(oldPath_, error);
  // Tests take write permission away; give it back so that everything can be removed.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    std::error_code ignored;
    // Each directory is visited before the increment opens it, so access returns in time. Links
    // are skipped because permissions() would change their targets.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, error);
}

std::string TempWorkingDirectory::File(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The failure is non-fatal: an unopened file still returns an empty string.
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  // Binary mode keeps line ends unchanged.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}
