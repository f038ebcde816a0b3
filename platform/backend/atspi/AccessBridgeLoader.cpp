/*
 * Looks for the bridge module beside the running program and then in the install folder, loads it,
 * and calls its entry point; the caller owns the bridge that comes back.
 */
#include "platform/backend/atspi/AccessBridgeLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#ifndef ZORVIK_MODULE_DIR
#define ZORVIK_MODULE_DIR "../lib/zorvik/modules"  // from the program's folder
#endif

namespace {

std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so its count makes the string: "/opt/app/bin/prog"
  // becomes "/opt/app/bin".
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string s(path, static_cast<std::size_t>(n));
  return s.substr(0, s.rfind('/'));
}

}  // namespace

std::unique_ptr<AccessBridge> AccessBridgeLoader::Load() {
  void* module = nullptr;
  std::string error;
  const std::string program = ProgramFolder();
  if (program.empty()) return nullptr;
  for (const std::string& folder : {program, program + "/" ZORVIK_MODULE_DIR}) {
    std::string path = folder + "/" + kAccessBridgeModule;
    // An absent file leaves error empty, which lets the message below tell a missing module from
    // one that dlopen refused.
    if (access(path.c_str(), R_OK) != 0) continue;
    // GLib cannot be unloaded: the module stays for the program's lifetime.
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (module) break;
    error = dlerror();
  }
  if (!module) {
    std::fprintf(stderr, "zorvik: no screen reader support: %s\n",
                 error.empty() ? "no zorvik-atk.so beside the program or in " ZORVIK_MODULE_DIR : error.c_str());
    return nullptr;
  }
  auto create = reinterpret_cast<AccessBridgeFactory>(dlsym(module, kAccessBridgeEntry));
  if (!create) return nullptr;
  return std::unique_ptr<AccessBridge>(create(kAccessBridgeVersion));
}
