// The program's main window on the headless backend, shown, for tests that also include the
// Windows API: the class library's headers and <windows.h> declare some names alike
// (ReleaseCapture), so the window is made in a file of its own and given as its tree.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/access/AccessRoot.h"

class MainWindowHarness {
 public:
  MainWindowHarness();
  ~MainWindowHarness();
  MainWindowHarness(const MainWindowHarness&) = delete;
  MainWindowHarness& operator=(const MainWindowHarness&) = delete;

  AccessRoot* Tree() const;
  // Lets the fake clock run on, ticks and all.
  void RunFor(std::int64_t ms);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
