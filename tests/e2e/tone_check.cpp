// Checks the samples that SDL's disk audio driver wrote (signed 16-bit, mono, at the backend's
// rate): "tone_check FILE FREQ TONE_MS GAP_MS COUNT [TAIL_MS]" expects COUNT tones of FREQ Hz
// (within 1 %) lasting TONE_MS each, GAP_MS of silence between two tones (within 5 ms), and at
// least TAIL_MS (default GAP_MS) less 5 after the last.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/backend/sdl/SdlAudio.h"

namespace {

struct Run {
  std::size_t Begin;
  std::size_t End;
  bool Sound;
};

double Ms(std::size_t samples) { return 1000.0 * static_cast<double>(samples) / SdlAudio::kRate; }

double Frequency(const std::vector<std::int16_t>& s, const Run& run) {
  std::vector<std::size_t> crossings;
  for (std::size_t i = run.Begin + 1; i < run.End; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) crossings.push_back(i);
  if (crossings.size() < 3) return 0;
  double span = static_cast<double>(crossings.back() - crossings.front()) / SdlAudio::kRate;
  return static_cast<double>(crossings.size() - 1) / 2.0 / span;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fputs("usage: tone_check FILE FREQ TONE_MS GAP_MS COUNT [TAIL_MS]\n", stderr);
    return 2;
  }
  double freq = std::atof(argv[2]), toneMs = std::atof(argv[3]), gapMs = std::atof(argv[4]);
  std::size_t count = static_cast<std::size_t>(std::atoi(argv[5]));
  double tailMs = argc == 7 ? std::atof(argv[6]) : gapMs;
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<std::int16_t> s;
  std::int16_t v = 0;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) s.push_back(v);
  std::printf("%zu samples, %.1f ms\n", s.size(), Ms(s.size()));

  // A square wave never touches zero; silence is all zeros.
  std::vector<Run> runs;
  for (std::size_t i = 0; i < s.size();) {
    bool sound = s[i] != 0;
    std::size_t j = i;
    while (j < s.size() && (s[j] != 0) == sound) ++j;
    runs.push_back({i, j, sound});
    i = j;
  }
  if (!runs.empty() && !runs.front().Sound) runs.erase(runs.begin());  // before the device played

  bool ok = true;
  std::size_t tones = 0;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Run& r = runs[k];
    double ms = Ms(r.End - r.Begin);
    if (r.Sound) {
      ++tones;
      double f = Frequency(s, r);
      bool good = std::fabs(ms - toneMs) <= 5 && std::fabs(f - freq) <= freq / 100;
      std::printf("tone %zu: %.2f ms at %.1f Hz%s\n", tones, ms, f, good ? "" : "  <-- wrong");
      ok = ok && good;
    } else {
      bool last = k + 1 == runs.size();
      // After the last tone the device plays silence until it is closed, a little later.
      bool good = last ? ms >= tailMs - 5 : std::fabs(ms - gapMs) <= 5;
      std::printf("silence: %.2f ms%s\n", ms, good ? "" : "  <-- wrong");
      ok = ok && good;
    }
  }
  if (tones != count) {
    std::printf("%zu tones, expected %zu\n", tones, count);
    ok = false;
  }
  std::puts(ok ? "tones as expected" : "tones NOT as expected");
  return ok ? 0 : 1;
}
