// The SDL backend's side of bench/backend.sh: a borderless always-on-top 117 x 83 window, shown
// and presented through the backend, with a 1000 ms tick that changes a few pixels. Prints
// "first-frame NS" (wall clock) after the first presentation.
#include <chrono>
#include <cstdio>

#include "platform/os/Backend.h"
#include "platform/core/Exception.h"
#include "platform/backend/sdl/SdlBackend.h"

int main() {
  try {
    SdlBackend backend;
    SetCurrentBackend(&backend);
    WindowOptions o;
    o.Bounds = {189, 170, 189 + 117, 170 + 83};
    o.Title = "Zorvik";
    o.StayOnTop = true;
    auto window = backend.CreateNativeWindow(o);
    TSurface surface(117, 83, 0xA6CAF0);
    window->SetVisible(true);
    window->Present(surface, {0, 0, 117, 83});
    std::printf("first-frame %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count()));
    std::fflush(stdout);
    std::int64_t next = backend.NowMs() + 1000;
    std::uint32_t shade = 0;
    for (;;) {
      InputEvent e;
      if (backend.WaitEvent(e, next)) {
        if (e.Kind == EventKind::CloseRequest || e.Kind == EventKind::Quit) return 0;
        if (e.Kind == EventKind::Expose) window->Present(surface, {0, 0, 117, 83});
        continue;
      }
      if (backend.NowMs() < next) continue;
      next += 1000;
      for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) surface.SetPixel(x, y, shade << 16 | 0x80);
      window->Present(surface, {4, 4, 12, 12});
      shade = (shade + 16) & 0xFF;
      backend.Idle();
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "bench_backend_window: %s\n", e.what());
    return 1;
  }
}
