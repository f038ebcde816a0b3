// One top-level Win32 window: a WS_POPUP at exact screen bounds (kept on top, or a tooltip that
// never takes the keyboard), with a retained copy of the surface that WM_PAINT shows again. Its
// scale is its monitor's dpi (the process is per-monitor aware): input in units of it, bounds in
// units mapped on its monitor by the backend's ScreenLayout.
#pragma once

#include <memory>

#include "platform/os/Backend.h"

struct HWND__;
class Win32Backend;
class UiaWindowAccess;

class Win32Window : public NativeWindow {
 public:
  // Raises Exception when the system refuses the window.
  Win32Window(Win32Backend& backend, const WindowOptions& options);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  void SetBounds(const TRect& screenBounds) override;
  // A minimized window's bounds are those of its restored place.
  TRect Bounds() const override;
  void SetVisible(bool visible) override;
  void SetTitle(const AnsiString& title) override;
  void SetIcon(const TSurface& icon) override;
  TScale Scale() const override { return scale_; }
  void Present(const TSurface& surface, const TRect& rect) override;
  void BeginSystemMove() override;
  void SetAccessRoot(AccessRoot* root) override;
  bool AccessListening() const override;
  void RaiseAccessEvent(const AccessEventData& event) override;

  HWND__* Handle() const { return window_; }
  Win32Backend& Owner() const { return backend_; }
  bool IsTooltip() const { return tooltip_; }
  bool Visible() const { return visible_; }
  bool Minimized() const;
  // Client pixels in units.
  int ToProgram(int pixels) const { return scale_.Unmap(pixels); }
  // WM_DPICHANGED: the window takes the new dpi and the rectangle that the system suggests.
  void DpiChanged(unsigned dpi, const TRect& suggested);
  // WM_PAINT: shows the retained pixels of the rectangle; false before anything was presented.
  bool Repaint(HWND__* window);
  // UI Automation's view of the window.
  UiaWindowAccess& Access() const { return *access_; }
  // The pointer is tracked until it leaves (TrackMouseEvent); false once it left.
  bool tracking = false;

 private:
  void Show(const TRect& rect, void* dc) const;

  Win32Backend& backend_;
  HWND__* window_ = nullptr;
  bool tooltip_ = false;
  bool visible_ = false;
  bool presented_ = false;
  TScale scale_;
  TSurface retained_;
  void* icon_ = nullptr;  // HICON made by SetIcon
  std::unique_ptr<UiaWindowAccess> access_;
};
