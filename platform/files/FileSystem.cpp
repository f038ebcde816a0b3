// The part of the file system interface that is the same on every OS; the rest lives in the
// backend of each (platform/backend/posix/ on Linux).
#include "platform/files/FileSystem.h"

#include <utility>

#include "platform/text/Text1251.h"

namespace {

std::function<bool(ReplaceStep)>& StepHook() {
  static std::function<bool(ReplaceStep)> hook;
  return hook;
}

}  // namespace

AnsiString PathToAnsi(const AnsiString& path) { return Utf8ToAnsi(path); }

void SetReplaceStepHook(std::function<bool(ReplaceStep)> hook) { StepHook() = std::move(hook); }

bool ContinueReplacement(ReplaceStep step) { return !StepHook() || StepHook()(step); }
