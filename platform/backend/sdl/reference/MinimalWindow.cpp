// The yardstick of bench/backend.sh: the least SDL2 program that shows what the backend shows, a
// borderless always-on-top 117 x 83 window presented from a window surface with the backend's
// hints, waking once a second to change a few pixels. Prints "first-frame NS" (wall clock)
// after the first presentation.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Zorvik", 189, 170, 117, 83,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP);
  if (!window) return 1;
  SDL_ShowWindow(window);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xA6, 0xCA, 0xF0));
  SDL_UpdateWindowSurface(window);
  std::printf("first-frame %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count()));
  std::fflush(stdout);
  Uint64 next = SDL_GetTicks64() + 1000;
  Uint8 shade = 0;
  for (;;) {
    Uint64 now = SDL_GetTicks64();
    SDL_Event e;
    if (now < next && SDL_WaitEventTimeout(&e, static_cast<int>(next - now))) {
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) break;
      continue;
    }
    if (SDL_GetTicks64() < next) continue;
    next += 1000;
    SDL_Rect r{4, 4, 8, 8};
    surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, shade, 0, 0x80));
    SDL_UpdateWindowSurfaceRects(window, &r, 1);
    shade = static_cast<Uint8>(shade + 16);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
