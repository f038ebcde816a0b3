/*
 * Translates window messages into calls on a text-entry object that holds the text, selection and
 * caret, and translates that object's callbacks into parent notifications, form repaints and caret
 * timing. WindowProc is the way in, and messages it does not handle go on to the plain window.
 * Gaining focus starts the blink timer and losing it stops the timer; a tick that finds the caret
 * out of sight also stops it, until a paint starts it again. The text area follows the client
 * rectangle unless EM_SETRECT has fixed one.
 */
#include "platform/widgets/EditWindow.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

namespace {


// ES_UPPERCASE wins when both bits are set.
TextEntryCase CaseOf(std::uint32_t style) {
  if (style & ES_UPPERCASE) return TextEntryCase::Upper;
  if (style & ES_LOWERCASE) return TextEntryCase::Lower;
  return TextEntryCase::Normal;
}

}  // namespace

TEditWindow::TEditWindow(TWinControl& control, const TCreateParams& params) : TWindowHandle(control, params) {
  blink_ = std::make_unique<TTimer>(nullptr);
  blink_->SetEnabled(false);
  blink_->SetInterval(TextEntry::CaretBlinkMs);
  // The callback holds a raw pointer to this window. blink_ is declared after entry_, so it is
  // destroyed first and the timer does not outlive the entry it blinks.
  blink_->OnTimer = [this](TObject*) { Blink(); };
  entry_.SetCharCase(CaseOf(params.Style));
  entry_.SetReadOnly(params.Style & ES_READONLY);
  if (params.Style & ES_PASSWORD) entry_.SetPasswordChar('*');
  entry_.SetFont(control.Font());
  entry_.SetText(params.Caption);
  entry_.SetArea(TextArea());
  // The callbacks are attached after the initial text is set, so putting the caption in place does
  // not send EN_CHANGE to the parent.
  entry_.OnChange = [this] { NotifyParent(EN_CHANGE); };
  entry_.OnInvalidate = [this](const TRect& r) { Invalidate(r); };
  // Every caret move shows the caret at once and starts its blink period afresh.
  entry_.OnCaretMoved = [this] {
    if (entry_.Focused()) RestartBlink();
  };
  // A window made again for a control that has the focus (a rebuild) has it from the start.
  if (control.Focused()) SetFocused(true);
}

TEditWindow::~TEditWindow() = default;

TRect TEditWindow::TextArea() const {
  // A rectangle from EM_SETRECT is used as it stands, with no edge taken off. Otherwise a client
  // rectangle of 0, 0, 100, 20 with a sunken edge of 2 gives 2, 2, 98, 18.
  if (formatRectSet_) return formatRect_;
  int edge = EdgeWidth();
  TRect client = Control().ClientRect();
  return {client.Left + edge, client.Top + edge, client.Right - edge, client.Bottom - edge};
}

void TEditWindow::SetFocused(bool focused) {
  entry_.SetFocused(focused);
  if (focused)
    RestartBlink();
  else
    blink_->SetEnabled(false);
}

void TEditWindow::Paint() {
  TRect area = TextArea();
  // SetStyle and SetExStyle can change the edge width without a WM_SIZE, so the area is compared
  // again at each paint.
  if (!(entry_.Area() == area)) entry_.SetArea(area);
  TCanvas canvas;
  Control().BindCanvas(canvas);
  entry_.Paint(canvas, Control().Color(), Control().Font().Color());
  // The blink stops while the caret is out of sight; painting is how it comes back into view.
  if (entry_.Focused() && !Blinking()) RestartBlink();
}

void TEditWindow::Invalidate(const TRect& rect) {
  TForm* form = Control().ParentForm();
  if (!form) return;
  TPoint origin = Control().FormOrigin();
  // The entry works in the control's coordinates and the form in its own, so the rectangle is
  // shifted by the control's origin, then cut to the part that shows.
  TRect r = rect.Offset(origin.X, origin.Y).Intersect(Control().VisibleRect());
  if (!r.IsEmpty()) form->InvalidateRect(r);
}

bool TEditWindow::CaretOnScreen() const {
  TForm* form = Control().ParentForm();
  if (!form || !form->Window() || !form->Visible()) return false;
  TPoint origin = Control().FormOrigin();
  return !entry_.CaretRect().Offset(origin.X, origin.Y).Intersect(Control().VisibleRect()).IsEmpty();
}

void TEditWindow::RestartBlink() {
  blink_->SetEnabled(false);
  blink_->SetEnabled(true);
}

void TEditWindow::Blink() {
  // A caret that nobody can see wakes nobody up: the timer waits for the next paint.
  if (!CaretOnScreen()) {
    blink_->SetEnabled(false);
    return;
  }
  entry_.BlinkCaret();
}

void TEditWindow::ButtonDown(const TMessage& message, bool doubleClick) {
  // A press takes the focus, as a native edit does, before it places the caret.
  TWinControl& control = Control();
  if (!control.Focused() && control.CanFocus()) {
    // SetFocus can run focus handlers, and these may destroy this window. The weak pointer expires
    // together with the alive_ member, and after that no member may be touched, so the method
    // returns at once.
    std::weak_ptr<const bool> alive = alive_;
    control.SetFocus();
    if (alive.expired()) return;
  }
  auto shift = static_cast<TShiftState>(message.WParam);
  entry_.MouseDown(LParamX(message.LParam), shift, doubleClick || (shift & ssDouble));
  // Dragging selects beyond the window's edges too.
  if (!control.MouseCapture()) {
    // capturing_ records that the capture was taken here, so that the button release gives back
    // only a capture this window took itself.
    control.SetMouseCapture(true);
    capturing_ = true;
  }
}

void TEditWindow::WindowProc(TMessage& message) {
  switch (message.Msg) {
    // The current text lives in entry_, not in the base window's stored text, so all three text
    // messages are answered here instead of being passed on. LParam carries a pointer to an
    // AnsiString, which must stay valid for the call.
    case WM_SETTEXT:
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
      entry_.KeyDown(static_cast<std::uint16_t>(message.WParam), static_cast<TShiftState>(message.LParam));
      return;
    case WM_CHAR:
      entry_.TypeChar(static_cast<char>(message.WParam));
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ButtonDown(message, message.Msg == WM_LBUTTONDBLCLK);
      return;
    case WM_MOUSEMOVE:
      // A release that went elsewhere ends the selecting too.
      if (!(static_cast<TShiftState>(message.WParam) & ssLeft)) entry_.MouseUp();
      if (entry_.Selecting()) entry_.MouseMove(LParamX(message.LParam));
      return;
    case WM_SIZE:
      // A new size lays the text out in the client area again, until the next EM_SETRECT.
      formatRectSet_ = false;
      // The flag has to be cleared before this call, or TextArea would return the old formatting
      // rectangle.
      entry_.SetArea(TextArea());
      return;
    case WM_LBUTTONUP:
      entry_.MouseUp();
      if (capturing_) {
        capturing_ = false;
        // The capture may have gone elsewhere since the press, so it is released only if the
        // control still holds it.
        if (Control().MouseCapture()) Control().SetMouseCapture(false);
      }
      return;
    case WM_GETDLGCODE:
      // Arrow keys and characters are claimed for editing; Tab is not, which leaves it free for
      // moving the focus.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case EM_GETSEL:
      // The start goes in the low word and the end in the high word: a selection from 3 to 7 gives
      // 7 * 65536 + 3 = 458755.
      message.Result = MakeWParam(static_cast<unsigned>(entry_.SelStart()), static_cast<unsigned>(entry_.SelEnd()));
      return;
    case EM_SETSEL:
      entry_.SetSel(static_cast<int>(message.WParam), static_cast<int>(message.LParam));
      return;
    case EM_SETRECT:
      formatRect_ = *reinterpret_cast<const TRect*>(message.LParam);
      formatRectSet_ = true;
      if (!(entry_.Area() == formatRect_)) entry_.SetArea(formatRect_);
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
      return;
    case EM_SETREADONLY:
      entry_.SetReadOnly(message.WParam != 0);
      message.Result = 1;
      return;
    case EM_SETMARGINS:
      // Each flag admits its own half of LParam, and a side without its flag keeps its margin.
      // With EC_LEFTMARGIN alone and a low word of 4, the left margin becomes 4 and the right one
      // stays.
      entry_.SetMargins(message.WParam & EC_LEFTMARGIN ? static_cast<int>(LoWord(message.LParam)) : entry_.LeftMargin(),
                        message.WParam & EC_RIGHTMARGIN ? static_cast<int>(HiWord(message.LParam)) : entry_.RightMargin());
      return;
    default:
      TWindowHandle::WindowProc(message);
      return;
  }
}

void RegisterEditWindowClass() {
  // RegisterWindowClass would overwrite an existing entry, so this check keeps whichever "EDIT"
  // factory was registered first.
  if (IsWindowClassRegistered("EDIT")) return;
  RegisterWindowClass("EDIT", [](TWinControl& control, const TCreateParams& params) {
    return std::make_unique<TEditWindow>(control, params);
  });
}
