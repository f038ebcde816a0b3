// One top-level SDL window: exact placement, the window surface as the screen copy of the
// retained surface, title and icon. Its bounds are in units, mapped on its screen by the
// backend's ScreenLayout; its surface is at the screen's resolution.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/os/Backend.h"

struct SDL_Window;
class SdlBackend;
class X11Present;

class SdlWindow : public NativeWindow {
 public:
  SdlWindow(SdlBackend& backend, const WindowOptions& options);  // raises Exception on failure
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void SetBounds(const TRect& screenBounds) override;
  TRect Bounds() const override;
  void SetVisible(bool visible) override;
  void SetTitle(const AnsiString& title) override;
  void SetIcon(const TSurface& icon) override;
  TScale Scale() const override;
  void Present(const TSurface& surface, const TRect& rect) override;
  void BeginSystemMove() override;
  void SetAccessRoot(AccessRoot* root) override;
  bool AccessListening() const override;
  void RaiseAccessEvent(const AccessEventData& event) override;
  AccessRoot* AccessTree() const { return accessRoot_; }

  // Where the window is in the screen's own pixels, which differ from the program's at a scale.
  TRect ScreenBounds() const;
  void MoveOnScreen(int x, int y);

  SDL_Window* Handle() const { return window_; }
  std::uint32_t Id() const { return id_; }
  bool Visible() const { return visible_; }
  bool IsTooltip() const { return tooltip_; }

  // The window system resized the window: the next Present copies everything.
  void SurfaceLost() { complete_ = false; }
  // The window system lost the pixels on screen: shows the retained copy again; false when
  // there is none and the owner has to present everything.
  bool Refresh();

 private:
  SdlBackend& backend_;
  SDL_Window* window_ = nullptr;
  std::uint32_t id_ = 0;
  bool tooltip_ = false;
  bool visible_ = false;
  bool complete_ = false;  // the window surface holds every pixel of the retained surface
  // Straight to X11 when SDL runs there; else SDL's window surface.
  std::unique_ptr<X11Present> x11_;
  AccessRoot* accessRoot_ = nullptr;  // what screen readers are told of the window, when it has a tree
};
