/*
 * Turns window messages into calls on a TextEntry, which holds the text, the selection and the
 * caret, and turns the entry's callbacks into EN_CHANGE notices, repaints and blink restarts. The
 * constructor sets the entry up from the creation style and caption, then connects the callbacks,
 * and creates the blink timer last. Focus starts the timer, a tick that finds the control out of
 * sight stops it, and a later paint starts it again. Messages without a case here go on to
 * TWindowHandle.
 */
#include "platform/EditWindow.h"

#include "platform/Canvas.h"
#include "platform/WinControl.h"

namespace {

// The sunken client edge that WS_EX_CLIENTEDGE puts around the text area.
constexpr int kClientEdge = 2;

// Uppercase wins when both style bits are set.
TextEntryCase CaseOf(std::uint32_t style) {
  if (style & ES_UPPERCASE) return TextEntryCase::Upper;
  if (style & ES_LOWERCASE) return TextEntryCase::Lower;
  return TextEntryCase::Normal;
}

}  // namespace

TEditWindow::TEditWindow(TWinControl& control, const TCreateParams& params) : TWindowHandle(control, params) {
  entry_.SetCharCase(CaseOf(params.Style));
  entry_.SetReadOnly(params.Style & ES_READONLY);
  if (params.Style & ES_PASSWORD) entry_.SetPasswordChar('*');
  entry_.SetFont(control.Font());
  entry_.SetText(params.Caption);
  // Connected only after SetText above, so that filling in the initial caption cannot send
  // EN_CHANGE.
  entry_.OnChange = [this] { NotifyParent(EN_CHANGE); };
  entry_.OnInvalidate = [this](const TRect&) { Control().Invalidate(); };
  entry_.OnCaretMoved = [this] {
    // Every caret move shows the caret at once and starts its blink period afresh.
    if (blink_->Enabled()) {
      blink_->SetEnabled(false);
      blink_->SetEnabled(true);
    }
  };
  // The caret callback above dereferences blink_, so nothing may move the caret before this line.
  blink_ = std::make_unique<TTimer>(nullptr);
  blink_->SetEnabled(false);
  blink_->SetInterval(TextEntry::CaretBlinkMs);
  blink_->OnTimer = [this](TObject*) {
    // Out of sight (a parent clips the box away, or hides it) the caret rests, and the loop with
    // it; the next paint of the box starts it again.
    if (Control().VisibleRect().IsEmpty()) {
      blink_->SetEnabled(false);
      return;
    }
    entry_.BlinkCaret();
    Control().Invalidate();
  };
}

TEditWindow::~TEditWindow() = default;

TRect TEditWindow::TextArea() const {
  // A rectangle from EM_SETRECT is used as it stands and no longer follows the control's size.
  // Without one, a client area of 0, 0, 100, 20 gives 2, 2, 98, 18.
  if (formatRectSet_) return formatRect_;
  TRect client = Control().ClientRect();
  return {client.Left + kClientEdge, client.Top + kClientEdge, client.Right - kClientEdge,
          client.Bottom - kClientEdge};
}

void TEditWindow::SetFocused(bool focused) {
  entry_.SetFocused(focused);
  blink_->SetEnabled(focused);
  Control().Invalidate();
}

void TEditWindow::Paint() {
  if (entry_.Focused() && !blink_->Enabled()) blink_->SetEnabled(true);
  TRect area = TextArea();
  // The area is compared on every paint, so a resize or an EM_SETRECT needs no handling of its
  // own: the entry takes up the new area the next time the box is drawn.
  if (!(entry_.Area() == area)) entry_.SetArea(area);
  TCanvas canvas;
  Control().BindCanvas(canvas);
  entry_.Paint(canvas, Control().Color(), Control().Font().Color());
}

void TEditWindow::WindowProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      // The text travels as a pointer to an AnsiString, not to a char buffer as in the system's
      // message, so the sender must follow the same convention. WM_GETTEXT does likewise and
      // ignores WParam: the whole text is assigned, without a length limit.
      entry_.SetText(*reinterpret_cast<const AnsiString*>(message.LParam));
      message.Result = 1;
      return;
    case WM_GETTEXT:
      *reinterpret_cast<AnsiString*>(message.LParam) = entry_.Text();
      message.Result = static_cast<std::intptr_t>(entry_.Text().size());
      return;
    case WM_GETTEXTLENGTH:
      message.Result = static_cast<std::intptr_t>(entry_.Text().size());
      return;
    case WM_SETFONT:
      entry_.SetFont(*reinterpret_cast<const TFont*>(message.WParam));
      if (message.LParam) Control().Invalidate();
      return;
    case WM_PAINT:
      Paint();
      return;
    case WM_SETFOCUS:
      SetFocused(true);
      return;
    case WM_KILLFOCUS:
      SetFocused(false);
      return;
    case WM_KEYDOWN:
      // WParam carries the key code and LParam the shift state, not the repeat count and scan code
      // of the system's message.
      entry_.KeyDown(static_cast<std::uint16_t>(message.WParam), static_cast<TShiftState>(message.LParam));
      return;
    case WM_CHAR:
      entry_.TypeChar(static_cast<char>(message.WParam));
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      auto shift = static_cast<TShiftState>(message.WParam);
      // A double click may come as its own message or as a plain press with ssDouble set; both
      // count.
      bool twice = message.Msg == WM_LBUTTONDBLCLK || (shift & ssDouble);
      entry_.MouseDown(LParamX(message.LParam), shift, twice);
      return;
    }
    case WM_MOUSEMOVE:
      if (entry_.Selecting()) entry_.MouseMove(LParamX(message.LParam));
      return;
    case WM_LBUTTONUP:
      entry_.MouseUp();
      return;
    case WM_GETDLGCODE:
      // Claims arrows and typed characters for the box, so that dialog navigation does not take
      // them; Tab is not asked for.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case EM_GETSEL:
      message.Result = MakeWParam(static_cast<unsigned>(entry_.SelStart()), static_cast<unsigned>(entry_.SelEnd()));
      return;
    case EM_SETSEL:
      entry_.SetSel(static_cast<int>(message.WParam), static_cast<int>(message.LParam));
      return;
    case EM_SETRECT:
      formatRect_ = *reinterpret_cast<const TRect*>(message.LParam);
      formatRectSet_ = true;
      return;
    case EM_SCROLLCARET:
      entry_.ScrollCaret();
      return;
    case EM_GETMODIFY:
      message.Result = entry_.Modified() ? 1 : 0;
      return;
    case EM_SETMODIFY:
      entry_.SetModified(message.WParam != 0);
      return;
    case EM_LIMITTEXT:
      entry_.SetLimit(static_cast<int>(message.WParam));
      return;
    case EM_SETPASSWORDCHAR:
      entry_.SetPasswordChar(static_cast<char>(message.WParam));
      Control().Invalidate();
      return;
    case EM_SETREADONLY:
      entry_.SetReadOnly(message.WParam != 0);
      message.Result = 1;
      return;
    case EM_SETMARGINS:
      // Each margin changes only when its flag is set; the other is passed back as it was.
      // EC_LEFTMARGIN alone with a low word of 3 sets the left margin to 3 and keeps the right
      // one.
      entry_.SetMargins(message.WParam & EC_LEFTMARGIN ? static_cast<int>(LoWord(message.LParam)) : entry_.LeftMargin(),
                        message.WParam & EC_RIGHTMARGIN ? static_cast<int>(HiWord(message.LParam)) : entry_.RightMargin());
      return;
    default:
      TWindowHandle::WindowProc(message);
      return;
  }
}

void RegisterEditWindowClass() {
  if (IsWindowClassRegistered("EDIT")) return;
  RegisterWindowClass("EDIT", [](TWinControl& control, const TCreateParams& params) {
    return std::make_unique<TEditWindow>(control, params);
  });
}
