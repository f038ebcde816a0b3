#include "platform/backend/win32/Win32Window.h"

#include <algorithm>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/backend/win32/Win32Backend.h"
// After the class library's headers, as every use of the system's (windows/WindowsApi.h).
#include "platform/backend/win32/UiaWindowAccess.h"
#include "platform/backend/win32/WideText.h"
#include "platform/backend/windows/WindowsApi.h"

namespace {

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The size of the monitor that holds most of a rectangle, in its pixels.
void MonitorSize(const RECT& r, int& width, int& height) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  width = height = 0;
  if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor)) {
    width = monitor.rcMonitor.right - monitor.rcMonitor.left;
    height = monitor.rcMonitor.bottom - monitor.rcMonitor.top;
  }
}

// GetDpiForWindow is Windows 10's; before it, the monitor's scale from the screen layout stands.
// Capped so that the compact window fits the window's monitor.
TScale WindowScale(HWND window, TScale fallback) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi)
    if (UINT dpi = getDpi(window)) {
      RECT r{};
      GetWindowRect(window, &r);
      int width = 0, height = 0;
      MonitorSize(r, width, height);
      return Win32Backend::ScaleFor(dpi, width, height);
    }
  return fallback;
}

}  // namespace

Win32Window::Win32Window(Win32Backend& backend, const WindowOptions& options)
    : backend_(backend), tooltip_(options.Tooltip) {
  DWORD exStyle = options.StayOnTop ? WS_EX_TOPMOST : 0;
  // A tooltip stays out of the taskbar and never takes the keyboard; the program's window shows
  // its title there.
  exStyle |= options.Tooltip ? WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE : WS_EX_APPWINDOW;
  // No system menu, as the borderless form has none; WS_MINIMIZEBOX lets the taskbar button
  // minimize the window and bring it back.
  DWORD style = WS_POPUP | (options.Tooltip ? 0 : WS_MINIMIZEBOX);
  // Made at the scale of the monitor that holds the bounds; where the system gives the window
  // another dpi it is placed again below.
  const ScreenLayout layout = backend.Layout();
  scale_ = layout.ScaleAt(options.Bounds);
  const TRect& b = options.Bounds;
  const TPoint corner = layout.CornerToPixels(b);
  int width = scale_.Map(std::max(b.Width(), 1)), height = scale_.Map(std::max(b.Height(), 1));
  // A tooltip belongs to the program's window, so that the system keeps it above that one.
  HWND owner = options.Tooltip ? backend.MainHandle() : nullptr;
  window_ = CreateWindowExW(exStyle, Win32Backend::kWindowClass, AnsiToWide(options.Title).c_str(), style,
                            corner.X, corner.Y, width, height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw Exception("cannot create a window (error " + std::to_string(GetLastError()) + ")");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  access_ = std::make_unique<UiaWindowAccess>(window_, [this](AccessId id, AccessAction action, const AnsiString& text) {
    backend_.QueueAccessAction(*this, id, action, text);
  });
  retained_.Resize(width, height);
  if (TScale own = WindowScale(window_, scale_); own != scale_) {
    scale_ = own;
    SetBounds(b);
  }
}

Win32Window::~Win32Window() {
  access_.reset();
  backend_.Forget(this);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (icon_) DestroyIcon(static_cast<HICON>(icon_));
}

void Win32Window::SetBounds(const TRect& screenBounds) {
  int width = scale_.Map(std::max(screenBounds.Width(), 1)), height = scale_.Map(std::max(screenBounds.Height(), 1));
  if (width != retained_.Width() || height != retained_.Height()) {
    retained_.Resize(width, height);
    presented_ = false;
  }
  const TPoint corner = backend_.Layout().CornerToPixels(screenBounds);
  SetWindowPos(window_, nullptr, corner.X, corner.Y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// The system suggests the rectangle for the new dpi itself; where the scale is capped below it
// (a small monitor), the window keeps the suggested corner and takes its size at the capped scale.
void Win32Window::DpiChanged(unsigned dpi, const TRect& suggested) {
  const RECT r{suggested.Left, suggested.Top, suggested.Right, suggested.Bottom};
  int width = 0, height = 0;
  MonitorSize(r, width, height);
  const TScale scale = Win32Backend::ScaleFor(dpi, width, height);
  TRect place = suggested;
  if (scale != TScale::ForDpi(dpi)) {
    const TRect units = Bounds();
    place.Right = place.Left + scale.Map(std::max(units.Width(), 1));
    place.Bottom = place.Top + scale.Map(std::max(units.Height(), 1));
  }
  scale_ = scale;
  if (place.Width() != retained_.Width() || place.Height() != retained_.Height()) {
    retained_ = TSurface(std::max(place.Width(), 1), std::max(place.Height(), 1));
    presented_ = false;
  }
  SetWindowPos(window_, nullptr, place.Left, place.Top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

TRect Win32Window::Bounds() const {
  RECT r{};
  if (Minimized()) {
    // Parked off the screen; its place is the one it comes back to, which the system keeps in
    // the coordinates of its monitor's work area.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    r = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
      OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
  } else {
    GetWindowRect(window_, &r);
  }
  const TPoint corner = backend_.Layout().CornerToUnits({r.left, r.top, r.right, r.bottom});
  return {corner.X, corner.Y, corner.X + scale_.Unmap(r.right - r.left), corner.Y + scale_.Unmap(r.bottom - r.top)};
}

bool Win32Window::Minimized() const { return IsIconic(window_) != 0; }

void Win32Window::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible && tooltip_) {
    // Shown on top of every window, the program's own topmost one included, without the keyboard.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return;
  }
  ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void Win32Window::SetTitle(const AnsiString& title) { SetWindowTextW(window_, AnsiToWide(title).c_str()); }

// The window class already carries the MAINICON of the resources in both sizes; this one is the
// large icon (Alt+Tab, the taskbar), as the program's own icon object has it.
void Win32Window::SetIcon(const TSurface& icon) {
  if (icon.Width() <= 0 || icon.Height() <= 0) return;
  const std::uint32_t* data = icon.Data();
  std::size_t count = static_cast<std::size_t>(icon.Width()) * icon.Height();
  // An icon without any alpha is opaque.
  bool alpha = std::any_of(data, data + count, [](std::uint32_t p) { return (p >> 24) != 0; });
  std::vector<std::uint32_t> pixels(data, data + count);
  if (!alpha)
    for (auto& p : pixels) p |= 0xFF000000u;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = icon.Width();
  header.bV5Height = -icon.Height();
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!color) return;
  std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
  HBITMAP mask = CreateBitmap(icon.Width(), icon.Height(), 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = color;
  info.hbmMask = mask;
  HICON made = CreateIconIndirect(&info);
  DeleteObject(color);
  DeleteObject(mask);
  if (!made) return;
  // The small icon first: a window with a large icon but no small one gets a copy of the large one
  // at the system's small size (Wine makes it), which at an absurd dpi takes memory by the
  // gigabyte. The class's small icon is capped already.
  SendMessageW(window_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(GetClassLongPtrW(window_, GCLP_HICONSM)));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made));
  if (icon_) DestroyIcon(static_cast<HICON>(icon_));
  icon_ = made;
}

void Win32Window::Present(const TSurface& surface, const TRect& rect) {
  TRect r = rect.Intersect({0, 0, std::min(surface.Width(), retained_.Width()),
                            std::min(surface.Height(), retained_.Height())});
  if (r.IsEmpty()) return;
  for (int y = r.Top; y < r.Bottom; ++y)
    std::copy(surface.Row(y) + r.Left, surface.Row(y) + r.Right, retained_.Row(y) + r.Left);
  presented_ = true;
  HDC dc = GetDC(window_);
  Show(r, dc);
  ReleaseDC(window_, dc);
}

bool Win32Window::Repaint(HWND__* window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (presented_) {
    const RECT& p = paint.rcPaint;
    Show(TRect{p.left, p.top, p.right, p.bottom}.Intersect({0, 0, retained_.Width(), retained_.Height()}), dc);
  }
  EndPaint(window, &paint);
  return presented_;
}

// Pixels 0x00RRGGBB are the byte order of a 32-bit BI_RGB bitmap. The rows of the rectangle are
// given as a bitmap of their own, so that the source is all of it and no row origin is in doubt.
void Win32Window::Show(const TRect& r, void* dc) const {
  if (r.IsEmpty()) return;
  BITMAPINFO info = TopDownInfo(retained_.Width(), r.Height());
  SetDIBitsToDevice(static_cast<HDC>(dc), r.Left, r.Top, static_cast<DWORD>(r.Width()), static_cast<DWORD>(r.Height()),
                    r.Left, 0, 0, static_cast<UINT>(r.Height()), retained_.Row(r.Top), &info, DIB_RGB_COLORS);
}

void Win32Window::BeginSystemMove() { backend_.BeginMove(*this); }

void Win32Window::SetAccessRoot(AccessRoot* root) { access_->SetRoot(root); }

bool Win32Window::AccessListening() const { return access_->Listening(); }

void Win32Window::RaiseAccessEvent(const AccessEventData& event) { access_->Raise(event); }
