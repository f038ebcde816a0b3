#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <poll.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <string>

#include "platform/core/Exception.h"
#include "platform/text/Text1251.h"
#include "platform/graphics/TextEngine.h"
#include "platform/backend/freetype/FreeTypeTextEngine.h"
#include "platform/backend/atspi/A11yStatusWatch.h"
#include "platform/backend/atspi/AccessBridgeLoader.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/X11Connection.h"
#include "platform/backend/sdl/X11Move.h"
#include "platform/backend/sdl/X11Screen.h"

namespace {

// How often the pointer is read while a window follows it.
constexpr int kFollowPollMs = 10;
// How often a termination request is looked for where the wait cannot watch for it (SDL's own
// wait, off X11).
constexpr int kTerminationPollMs = 100;

// Drivers that show nothing and poll every millisecond.
bool IsHeadlessDriver(const char* name) {
  return !name || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 ||
         std::strcmp(name, "evdev") == 0;
}

TShiftState KeyShift(Uint16 mod) {
  TShiftState shift = 0;
  if (mod & KMOD_SHIFT) shift |= ssShift;
  if (mod & KMOD_CTRL) shift |= ssCtrl;
  if (mod & KMOD_ALT) shift |= ssAlt;
  return shift;
}

TShiftState ButtonShift(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return ssLeft;
    case SDL_BUTTON_RIGHT: return ssRight;
    case SDL_BUTTON_MIDDLE: return ssMiddle;
    default: return 0;
  }
}

TMouseButton ToMouseButton(Uint8 button) {
  return button == SDL_BUTTON_RIGHT ? mbRight : button == SDL_BUTTON_MIDDLE ? mbMiddle : mbLeft;
}

// The classic virtual-key code of a key: letters and digits by their place on the keyboard, as
// the classic platform gives them whatever the layout; 0 for keys without one.
std::uint16_t VirtualKey(const SDL_Keysym& key) {
  SDL_Scancode sc = key.scancode;
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<std::uint16_t>('A' + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<std::uint16_t>('1' + (sc - SDL_SCANCODE_1));
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<std::uint16_t>(112 + (sc - SDL_SCANCODE_F1));
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return static_cast<std::uint16_t>(97 + (sc - SDL_SCANCODE_KP_1));
  switch (sc) {
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return VK_MENU;
    case SDL_SCANCODE_PAUSE: return 19;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_EQUALS: return 0xBB;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_MINUS: return 0xBD;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    default: return 0;
  }
}

// Keys that type a control character on the classic platform; SDL reports no text for them.
bool TypesControlCharacter(std::uint16_t vk) {
  return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
}

}  // namespace

SdlBackend::SdlBackend() : audio_(std::make_unique<SdlAudio>(clock_, termination_)) {
#ifdef __GLIBC__
  // One malloc arena: the thread below would leave one of its own behind, a quarter of a
  // megabyte still resident after the text engine has given fontconfig's memory back.
  mallopt(M_ARENA_MAX, 1);
#endif
  // fontconfig reads its configuration while SDL connects to the display: both take about as
  // long, and neither touches the other.
  auto engine = std::async(std::launch::async, [] { return std::make_unique<FreeTypeTextEngine>(); });
  // Set before any window surface exists: without it the surface is backed by an OpenGL
  // renderer, ten times the memory and a dozen wake-ups a second.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Closing the window is the program's decision (a failed save keeps it open).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Named on the desktop: mixers show the sound stream as Zorvik, and the window's class is the
  // desktop entry's StartupWMClass. SDL 2.26 reads the class only from the environment; a class
  // set there by the user still wins.
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zorvik");
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "Zorvik", 0);
  // The termination signals are ours: SDL's handlers would leave SIGHUP out and could not end
  // a tone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Only desktop drivers: SDL would otherwise fall back to drawing into memory, or take over the
  // console's screen. A driver named in the environment still wins over this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // SDL would put its windows on a DirectColor visual where the screen has one, with a colour
  // map whose steps are off for channels narrower than the widest (up to 8 of 255 at depth 16):
  // true colour shows the program's colours exactly.
  SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    AnsiString error = SDL_GetError();
    // SDL finds no display on an X screen without true colour: say what the screen lacks.
    X11Screen screen;
    if (!screen.Problem().empty()) throw Exception("cannot draw on this screen: " + screen.Problem());
    throw Exception("cannot open a display (" + error + ")");
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsHeadlessDriver(driver)) {
    AnsiString name = driver ? driver : "none";
    SDL_Quit();
    throw Exception("cannot open a display (SDL chose the " + name + " video driver)");
  }
  // Xft.dpi and the visual are X's; under another driver the screen scales by itself.
  if (std::strcmp(driver, "x11") == 0) {
    X11Screen screen;
    if (!screen.Problem().empty()) {
      SDL_Quit();
      throw Exception("cannot draw on this screen: " + screen.Problem());
    }
    SetScale(screen.Scale());
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(screen.DoubleClickMs()).c_str());
  }
  // The classic platform's double-click area (BackendBase::DoubleClickReach): SDL's own is
  // 64 x 64 pixels, and made a quick press on the next button a double click.
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(DoubleClickReach(Scale())).c_str());
  // The question goes out now and its answer is read in the loop: nothing waits for the bus.
  accessStatus_ = std::make_unique<A11yStatusWatch>();
  if (accessStatus_->Descriptor() < 0) accessStatus_.reset();
  try {
    auto freeType = engine.get();
    freeType_ = freeType.get();
    UseTextEngine(std::move(freeType));
  } catch (...) {
    SDL_Quit();
    throw;
  }
}

SdlBackend::~SdlBackend() {
  if (TryCurrentBackend() == this) SetCurrentBackend(nullptr);
  bridge_.reset();
  accessStatus_.reset();
  ReleaseTextEngine();
  audio_.reset();
  // SDL's goodbye to a display that is gone would end in Xlib's exit.
  if (X11Connection::Lost()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    for (SDL_Cursor* cursor : cursors_)
      if (cursor) SDL_FreeCursor(cursor);
    SDL_Quit();
  }
}

std::int64_t SdlBackend::NowMs() { return clock_.NowMs(); }

std::unique_ptr<NativeWindow> SdlBackend::CreateNativeWindow(const WindowOptions& options) {
  auto window = Adopt(std::make_unique<SdlWindow>(*this, options));
  X11Connection::ReportLoss(window->Handle(), &TerminationRequest::Raise);
  return window;
}

void SdlBackend::Forgotten(SdlWindow* window) {
  if (bridge_ && window->AccessTree()) bridge_->SetRoot(window, nullptr);
  if (following_ == window) following_ = nullptr;
  if (swallowRelease_ == window) swallowRelease_ = nullptr;
}

SdlWindow* SdlBackend::FindWindow(std::uint32_t id) const {
  for (SdlWindow* w : Windows())
    if (w->Id() == id) return w;
  return nullptr;
}

// On X11 the loop waits on the connection itself: SDL's own wait wakes it through a second
// connection, and that wake-up can reach a window that the first one has just destroyed, which
// X answers with an error that ends the program.
bool SdlBackend::WaitEvent(InputEvent& event, std::int64_t deadline) {
  for (;;) {
    if (termination_.Pending() && !QuitRequested()) {
      RequestQuit();
      return TakeQueued(event);
    }
    // Once the request has been given, the loop is on its way out and no longer woken by it.
    const int terminationFd = QuitRequested() ? -1 : termination_.Descriptor();
    if (X11Connection::Lost()) {
      // Nothing more comes from a display that is gone (its loss was the request above): only
      // the clock runs on.
      while (deadline >= 0 && NowMs() < deadline) clock_.Wait(-1, -1, deadline);
      return false;
    }
    if (following_) FollowMove();
    if (TakeQueued(event)) return true;
    SDL_Event e;
    if (SDL_PollEvent(&e)) {
      Translate(e);
      continue;
    }
    if (X11Connection::Lost()) continue;
    std::int64_t now = NowMs();
    if (deadline >= 0 && now >= deadline) return false;
    int timeout = deadline < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(deadline - now, INT_MAX));
    if (following_) timeout = timeout < 0 ? kFollowPollMs : std::min(timeout, kFollowPollMs);
    if (xfd_ < 0 && !Windows().empty()) xfd_ = X11Connection::Descriptor(Windows().front()->Handle());
    if (xfd_ >= 0) {
      Flush();
      std::int64_t until = deadline;
      if (following_) until = until < 0 ? now + kFollowPollMs : std::min(until, now + kFollowPollMs);
      Wait(until, terminationFd);
      continue;
    }
    if (terminationFd >= 0) timeout = timeout < 0 ? kTerminationPollMs : std::min(timeout, kTerminationPollMs);
    if (timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout)) Translate(e);
  }
}

// The X11 connection, the termination pipe, the deadline, and the screen readers' sockets: the
// status watch's, then the bridge's (GLib's main context, served here rather than by a thread or
// a polling timer).
void SdlBackend::Wait(std::int64_t until, int terminationFd) {
  std::vector<pollfd> more;
  if (accessStatus_) more.push_back({accessStatus_->Descriptor(), POLLIN, 0});
  const std::size_t bridgeFrom = more.size();
  if (bridge_) {
    int most = bridge_->Prepare(more);
    if (most >= 0) until = until < 0 ? NowMs() + most : std::min(until, NowMs() + most);
  }
  clock_.Wait(xfd_, terminationFd, until, more.empty() ? nullptr : &more);
  if (bridge_) bridge_->Dispatch(more.data() + bridgeFrom, static_cast<int>(more.size() - bridgeFrom));
  if (accessStatus_ && more[0].revents) {
    accessStatus_->Read();
    if (accessStatus_->Enabled())
      StartAccessBridge();
    else if (accessStatus_->Descriptor() < 0)
      accessStatus_.reset();
  }
}

// Once only: a bridge that cannot start (no module, no accessibility bus) is not tried again.
void SdlBackend::StartAccessBridge() {
  accessStatus_.reset();
  bridge_ = AccessBridgeLoader::Load();
  if (!bridge_) return;
  for (SdlWindow* w : Windows())
    if (w->AccessTree()) bridge_->SetRoot(w, w->AccessTree());
}

void SdlBackend::AccessRootChanged(SdlWindow& window) {
  if (bridge_) bridge_->SetRoot(&window, window.AccessTree());
}

void SdlBackend::RaiseAccessEvent(SdlWindow& window, const AccessEventData& event) {
  if (bridge_ && window.AccessTree()) bridge_->Raise(&window, event);
}

void SdlBackend::Translate(const SDL_Event& e) {
  InputEvent out;
  switch (e.type) {
    case SDL_QUIT:
      RequestQuit();
      return;
    case SDL_WINDOWEVENT: {
      SdlWindow* w = FindWindow(e.window.windowID);
      if (!w) return;
      out.Window = w;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out.Kind = EventKind::CloseRequest;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (w->Refresh()) return;
          out.Kind = EventKind::Expose;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          w->SurfaceLost();
          return;
        case SDL_WINDOWEVENT_MOVED: {
          out.Kind = EventKind::WindowMoved;
          const TRect b = w->ScreenBounds();
          const TPoint corner = Layout().CornerToUnits(b.Offset(e.window.data1 - b.Left, e.window.data2 - b.Top));
          out.X = corner.X;
          out.Y = corner.Y;
          break;
        }
        case SDL_WINDOWEVENT_LEAVE:
          out.Kind = EventKind::PointerLeave;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.Kind = EventKind::Activate;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.Kind = EventKind::Deactivate;
          break;
        default:
          return;
      }
      Enqueue(out);
      return;
    }
    case SDL_MOUSEMOTION: {
      SdlWindow* w = FindWindow(e.motion.windowID);
      if (!w || w == following_) return;
      out.Kind = EventKind::MouseMove;
      out.Window = w;
      out.X = w->Scale().Unmap(e.motion.x);
      out.Y = w->Scale().Unmap(e.motion.y);
      out.Shift = KeyShift(static_cast<Uint16>(SDL_GetModState())) | buttons_;
      Enqueue(out);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      TShiftState bit = ButtonShift(e.button.button);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down)
        buttons_ |= bit;
      else
        buttons_ &= ~bit;
      SdlWindow* w = FindWindow(e.button.windowID);
      if (!w || bit == 0) return;
      if (down) {
        swallowRelease_ = nullptr;
      } else if (w == swallowRelease_) {
        swallowRelease_ = nullptr;
        return;
      }
      out.Kind = down ? EventKind::MouseDown : EventKind::MouseUp;
      out.Window = w;
      out.X = w->Scale().Unmap(e.button.x);
      out.Y = w->Scale().Unmap(e.button.y);
      out.Button = ToMouseButton(e.button.button);
      out.Shift = KeyShift(static_cast<Uint16>(SDL_GetModState())) | buttons_;
      // The classic platform reports every second press of a quick series as a double click.
      if (down && e.button.clicks >= 2 && e.button.clicks % 2 == 0) out.Shift |= ssDouble;
      Enqueue(out);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SdlWindow* w = FindWindow(e.key.windowID);
      std::uint16_t vk = VirtualKey(e.key.keysym);
      if (!w || vk == 0) return;
      out.Kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
      out.Window = w;
      out.Key = vk;
      out.Shift = KeyShift(e.key.keysym.mod) | buttons_;
      Enqueue(out);
      if (e.type == SDL_KEYDOWN && TypesControlCharacter(vk) && !(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT))) {
        InputEvent ch;
        ch.Kind = EventKind::Char;
        ch.Window = w;
        ch.Text = AnsiString(1, static_cast<char>(vk));
        Enqueue(ch);
      }
      return;
    }
    case SDL_TEXTINPUT: {
      SdlWindow* w = FindWindow(e.text.windowID);
      if (!w) return;
      for (char c : Utf8ToAnsi(e.text.text)) {
        InputEvent ch;
        ch.Kind = EventKind::Char;
        ch.Window = w;
        ch.Text = AnsiString(1, c);
        Enqueue(ch);
      }
      return;
    }
    default:
      return;
  }
}

void SdlBackend::BeginMove(SdlWindow& window) {
  switch (X11Move::Start(window.Handle())) {
    case X11Move::Result::Started:
      swallowRelease_ = &window;
      return;
    case X11Move::Result::ButtonUp:
      return;
    case X11Move::Result::Unsupported:
      break;
  }
  int x = 0, y = 0;
  if ((SDL_GetGlobalMouseState(&x, &y) & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK)) == 0) return;
  TRect b = window.ScreenBounds();
  grab_ = {x - b.Left, y - b.Top};
  following_ = &window;
  swallowRelease_ = &window;
}

// Reads the pointer from the X server rather than from window-relative motion, which lags
// behind a window that moves under it.
void SdlBackend::FollowMove() {
  int x = 0, y = 0;
  Uint32 held = SDL_GetGlobalMouseState(&x, &y) & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK);
  SdlWindow* w = following_;
  TRect b = w->ScreenBounds();
  TPoint to{x - grab_.X, y - grab_.Y};
  if (to.X != b.Left || to.Y != b.Top) {
    w->MoveOnScreen(to.X, to.Y);
    InputEvent moved;
    moved.Kind = EventKind::WindowMoved;
    moved.Window = w;
    const TPoint corner = Layout().CornerToUnits(b.Offset(to.X - b.Left, to.Y - b.Top));
    moved.X = corner.X;
    moved.Y = corner.Y;
    Enqueue(moved);
  }
  if (!held) following_ = nullptr;
}

TPoint SdlBackend::PointerPixels() {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return {x, y};
}

// X11 has one dpi for all of its screens (Xft.dpi).
std::vector<ScreenLayout::Monitor> SdlBackend::Monitors() {
  std::vector<ScreenLayout::Monitor> monitors;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0) monitors.push_back({{r.x, r.y, r.x + r.w, r.y + r.h}, Scale()});
  }
  return monitors;
}

void SdlBackend::SetCapture(NativeWindow* window) { SDL_CaptureMouse(window ? SDL_TRUE : SDL_FALSE); }

void SdlBackend::SetPointerShape(PointerShape shape) {
  if (shape == PointerShape::Hidden) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  static_assert(static_cast<int>(PointerShape::Hidden) == 4, "one system cursor for each visible shape");
  static constexpr SDL_SystemCursor kSystem[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_IBEAM,
                                                 SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND};
  auto index = static_cast<std::size_t>(shape);
  if (!cursors_[index]) cursors_[index] = SDL_CreateSystemCursor(kSystem[index]);
  if (cursors_[index]) SDL_SetCursor(cursors_[index]);
  SDL_ShowCursor(SDL_ENABLE);
}

AnsiString SdlBackend::ClipboardText() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  AnsiString result = Utf8ToAnsi(text);
  SDL_free(text);
  return result;
}

void SdlBackend::SetClipboardText(const AnsiString& text) { SDL_SetClipboardText(AnsiToUtf8(text).c_str()); }

void SdlBackend::Beep(int frequency, int durationMs) {
  if (EndRequested()) return;
  Flush();
  audio_->Play(frequency, durationMs);
}

void SdlBackend::Sleep(int ms) {
  if (EndRequested()) return;
  Flush();
  audio_->Pause(ms);
}

// The signal handler sets the request from outside the loop: it counts before its Quit is given.
bool SdlBackend::EndRequested() { return termination_.Pending() || QuitRequested(); }

// Presented pixels wait in the X11 connection's buffer until the thread is about to block.
void SdlBackend::Flush() {
  if (!Windows().empty()) X11Connection::Flush(Windows().front()->Handle());
}

void SdlBackend::Idle() {
  audio_->Close();
  freeType_->Idle();
}
