// Plays a pattern of tones through the SDL backend: "tone_pattern [FREQ MS PAUSE]...", by
// default the alarm's three beeps of 2600 Hz, 50 ms, each followed by 33 ms of silence.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/os/Backend.h"
#include "platform/core/Exception.h"
#include "platform/os/Os.h"
#include "platform/backend/sdl/SdlBackend.h"

int main(int argc, char** argv) {
  std::vector<int> pattern{2600, 50, 33, 2600, 50, 33, 2600, 50, 33};
  if (argc > 1) {
    pattern.clear();
    for (int i = 1; i < argc; ++i) pattern.push_back(std::atoi(argv[i]));
  }
  if (pattern.size() % 3 != 0) {
    std::fputs("usage: tone_pattern [FREQ MS PAUSE]...\n", stderr);
    return 2;
  }
  try {
    SdlBackend backend;
    SetCurrentBackend(&backend);
    for (std::size_t i = 0; i < pattern.size(); i += 3) {
      std::int64_t start = backend.NowMs();
      Beep(pattern[i], pattern[i + 1]);
      std::int64_t beeped = backend.NowMs();
      Sleep(pattern[i + 2]);
      std::printf("beep %d Hz %d ms: %lld ms, pause %d ms: %lld ms\n", pattern[i], pattern[i + 1],
                  static_cast<long long>(beeped - start), pattern[i + 2],
                  static_cast<long long>(backend.NowMs() - beeped));
    }
    backend.Idle();
  } catch (const Exception& e) {
    std::fprintf(stderr, "tone_pattern: %s\n", e.what());
    return 1;
  }
  return 0;
}
