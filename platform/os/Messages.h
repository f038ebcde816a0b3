// Messages that controls handle in their WndProc, and the window constants that go with them.
// Numbers of the classic window messages keep their usual values; the control notifications
// (CM_) and the reflected ones (CN_) are numbered by this library.
#pragma once

#include <cstdint>

#include "platform/core/Types.h"

struct TMessage {
  unsigned Msg = 0;
  std::intptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// Mouse messages carry the shift state in WParam and the point (control coordinates, signed
// 16 bits each) in LParam.
constexpr std::intptr_t PointToLParam(int x, int y) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(x) & 0xFFFFu) |
                                    ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}
constexpr int LParamX(std::intptr_t lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
constexpr int LParamY(std::intptr_t lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }
constexpr std::intptr_t MakeWParam(unsigned low, unsigned high) {
  return static_cast<std::intptr_t>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LoWord(std::intptr_t v) { return static_cast<unsigned>(v) & 0xFFFFu; }
constexpr unsigned HiWord(std::intptr_t v) { return (static_cast<unsigned>(v) >> 16) & 0xFFFFu; }

// Window messages.
constexpr unsigned WM_MOVE = 0x0003;
constexpr unsigned WM_SIZE = 0x0005;          // LParam: new width and height (PointToLParam)
constexpr unsigned WM_ACTIVATE = 0x0006;      // WParam: WA_ACTIVE or WA_INACTIVE
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_SETTEXT = 0x000C;       // LParam: const AnsiString*
constexpr unsigned WM_GETTEXT = 0x000D;       // LParam: AnsiString* to fill
constexpr unsigned WM_GETTEXTLENGTH = 0x000E;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_SETFONT = 0x0030;       // WParam: const TFont*; LParam: redraw
constexpr unsigned WM_GETDLGCODE = 0x0087;
constexpr unsigned WM_KEYDOWN = 0x0100;       // WParam: virtual key; LParam: TShiftState
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;          // WParam: the 1251 character; LParam: TShiftState
constexpr unsigned WM_COMMAND = 0x0111;       // WParam: MakeWParam(id, code); LParam: the sender's TWindowHandle*
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;

// WM_ACTIVATE values.
constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;

// WM_SYSCOMMAND values; the low four bits carry a hit-test code.
constexpr unsigned SC_MOVE = 0xF010;
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned HTCAPTION = 2;

// WM_GETDLGCODE answers: the keys a control keeps for itself instead of dialog navigation.
constexpr unsigned DLGC_WANTARROWS = 0x0001;
constexpr unsigned DLGC_WANTTAB = 0x0002;
constexpr unsigned DLGC_WANTALLKEYS = 0x0004;
constexpr unsigned DLGC_WANTCHARS = 0x0080;

// Control notifications.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 2;
constexpr unsigned CM_COLORCHANGED = CM_BASE + 3;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 4;
constexpr unsigned CM_PARENTFONTCHANGED = CM_BASE + 6;
constexpr unsigned CM_PARENTCOLORCHANGED = CM_BASE + 7;
constexpr unsigned CM_SHOWHINTCHANGED = CM_BASE + 8;
constexpr unsigned CM_PARENTSHOWHINTCHANGED = CM_BASE + 9;
constexpr unsigned CM_TEXTCHANGED = CM_BASE + 10;
constexpr unsigned CM_VISIBLECHANGED = CM_BASE + 11;
constexpr unsigned CM_ENTER = CM_BASE + 12;
constexpr unsigned CM_EXIT = CM_BASE + 13;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 14;  // LParam: the control the pointer entered (0 when sent by the loop)
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 15;  // LParam: the control the pointer left (0 when sent by the loop)
constexpr unsigned CM_FOCUSCHANGED = CM_BASE + 16;  // LParam: the newly focused TWinControl* (or 0)
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 17;  // WParam: the 1251 character; LParam: TShiftState
constexpr unsigned CM_DIALOGKEY = CM_BASE + 18;   // WParam: virtual key; LParam: TShiftState
constexpr unsigned CM_CHANGED = CM_BASE + 19;     // LParam: the TControl* that changed

// Notifications of a native window, reflected back to its own control by the parent.
constexpr unsigned CN_BASE = 0xBC00;
constexpr unsigned CN_COMMAND = CN_BASE + WM_COMMAND;

// Edit window messages and notifications.
constexpr unsigned EM_GETSEL = 0x00B0;
constexpr unsigned EM_SETSEL = 0x00B1;
constexpr unsigned EM_SETRECT = 0x00B3;  // LParam: the TRect* to lay the text out in
constexpr unsigned EM_SCROLLCARET = 0x00B7;
constexpr unsigned EM_GETMODIFY = 0x00B8;
constexpr unsigned EM_SETMODIFY = 0x00B9;
constexpr unsigned EM_LIMITTEXT = 0x00C5;
constexpr unsigned EM_SETPASSWORDCHAR = 0x00CC;
constexpr unsigned EM_SETREADONLY = 0x00CF;
constexpr unsigned EM_SETMARGINS = 0x00D3;
constexpr unsigned EC_LEFTMARGIN = 0x0001;
constexpr unsigned EC_RIGHTMARGIN = 0x0002;
constexpr unsigned EN_CHANGE = 0x0300;

// Window styles (CreateParams).
constexpr std::uint32_t WS_POPUP = 0x80000000u;
constexpr std::uint32_t WS_CHILD = 0x40000000u;
constexpr std::uint32_t WS_DISABLED = 0x08000000u;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000u;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr std::uint32_t WS_BORDER = 0x00800000u;
constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008u;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200u;

// Edit window styles.
constexpr std::uint32_t ES_MULTILINE = 0x0004;
constexpr std::uint32_t ES_UPPERCASE = 0x0008;
constexpr std::uint32_t ES_LOWERCASE = 0x0010;
constexpr std::uint32_t ES_PASSWORD = 0x0020;
constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr std::uint32_t ES_READONLY = 0x0800;

// Answers WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from a text that the caller keeps; false
// for any other message.
inline bool AnswerTextMessage(TMessage& message, AnsiString& text) {
  switch (message.Msg) {
    case WM_SETTEXT:
      text = *reinterpret_cast<const AnsiString*>(message.LParam);
      message.Result = 1;
      return true;
    case WM_GETTEXT:
      *reinterpret_cast<AnsiString*>(message.LParam) = text;
      message.Result = static_cast<std::intptr_t>(text.size());
      return true;
    case WM_GETTEXTLENGTH:
      message.Result = static_cast<std::intptr_t>(text.size());
      return true;
    default:
      return false;
  }
}
