/*
 * Wraps a native EDIT window in a control that draws its own coloured frame. Properties live in
 * fields, so they can be set before the window exists; setters also pass them to a live window,
 * and CreateParams and CreateWnd apply them again whenever it is created. The modified flag goes
 * the other way: the window owns it while it exists, and DestroyWnd saves it. Text changes end in
 * Change, whether they arrive as EN_CHANGE or as CM_TEXTCHANGED.
 */
#include "controls/XPEdit.h"

#include <algorithm>
#include <cstring>

#include "platform/widgets/EditWindow.h"
#include "platform/core/ScopeGuard.h"
#include "platform/graphics/TextEngine.h"

TXPEdit::TXPEdit(TComponent* AOwner) : TWinControl(AOwner) {
  RegisterEditWindowClass();
  SetControlStyle(csClickEvents | csSetCaption | csDoubleClicks | csFixedHeight);
  SetColor(clWhite);
  SetWidth(121);
  SetHeight(25);
  // Replaces the height just set with one worked out from the font.
  AdjustHeight();
  SetTabStop(true);
}

// Properties.

void TXPEdit::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  ReleaseFixedHeight();
}

void TXPEdit::SetEnabledBorderColor(TColor value) {
  if (value == enabledBorderColor_) return;
  enabledBorderColor_ = value;
  Invalidate();
}

void TXPEdit::SetDisabledBorderColor(TColor value) {
  if (value == disabledBorderColor_) return;
  disabledBorderColor_ = value;
  Invalidate();
}

void TXPEdit::SetEnabledBorderWidth(int value) {
  if (value == enabledBorderWidth_) return;
  // The field holds the clamped width, so 0 is stored as 1 and 5 as 3, and PaintFrame can use it
  // unchecked.
  enabledBorderWidth_ = ClampWidth(value);
  Invalidate();
}

void TXPEdit::SetDisabledBorderWidth(int value) {
  if (value == disabledBorderWidth_) return;
  disabledBorderWidth_ = ClampWidth(value);
  Invalidate();
}

void TXPEdit::SetCharCase(TEditCharCase value) {
  if (value == charCase_) return;
  charCase_ = value;
  // The case reaches the window only as a creation style in CreateParams, so the window must be
  // made anew.
  RecreateWnd();
}

void TXPEdit::SetMaxLength(int value) {
  if (value == maxLength_) return;
  maxLength_ = value;
  // Without a window the limit just waits in the field for CreateWnd; calling ApplyMaxLength here
  // would force the window into being.
  if (HandleAllocated()) ApplyMaxLength(value);
  const AnsiString text = Text();
  // EM_LIMITTEXT restricts typing, not text already present, so longer text is cut here: with a
  // limit of 4, "abcdef" becomes "abcd". A limit of 0 cuts nothing.
  if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) SetText(text.substr(0, maxLength_));
}

void TXPEdit::SetPasswordChar(char value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  // With no window yet, CreateParams adds the password style and CreateWnd sends the character.
  if (!HandleAllocated()) return;
  // The cast to unsigned char keeps a character above 127 from being sign-extended into a negative
  // parameter.
  Perform(EM_SETPASSWORDCHAR, static_cast<unsigned char>(value), 0);
  // The text goes to the window once more, even though it is the same.
  const AnsiString text = Text();
  auto alive = AliveToken();
  // The message carries a pointer to the AnsiString itself, not to its characters, so the local
  // copy must live until Perform returns.
  Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(&text));
  if (!alive.expired()) Perform(CM_TEXTCHANGED);
}

void TXPEdit::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  if (HandleAllocated()) Perform(EM_SETREADONLY, value ? 1 : 0, 0);
}

// Operations on the native window.

void TXPEdit::ApplyMaxLength(int limit) {
  HandleNeeded();
  Perform(EM_LIMITTEXT, limit, 0);
}

int TXPEdit::GetSelStart() {
  HandleNeeded();
  // EM_GETSEL returns the start in the low word and the end in the high word. A selection from 2
  // to 5 comes back as 0x00050002, giving a start of 2 and a length of 5 - 2 = 3.
  return static_cast<int>(LoWord(Perform(EM_GETSEL, 0, 0)));
}

int TXPEdit::GetSelLength() {
  HandleNeeded();
  std::intptr_t sel = Perform(EM_GETSEL, 0, 0);
  return static_cast<int>(HiWord(sel)) - static_cast<int>(LoWord(sel));
}

AnsiString TXPEdit::GetSelText() {
  const int start = GetSelStart();
  const int length = GetSelLength();
  if (length == 0) return {};
  return Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

int TXPEdit::GetSelTextBuf(char* buffer, int size) {
  const int start = GetSelStart();
  int length = GetSelLength();
  const AnsiString text = Text();
  // Leaves room for the terminator: with size 4 and ten characters selected, three are copied. The
  // size must be at least 1, since the zero is written in every case.
  if (length >= size) length = size - 1;
  // Like StrLCopy: the copy also stops at a zero character.
  const char* from = text.c_str() + start;
  int copied = 0;
  while (copied < length && from[copied] != '\0') {
    buffer[copied] = from[copied];
    ++copied;
  }
  buffer[copied] = '\0';
  return length;
}

// Keeps the start and moves the end. EM_SETSEL does not scroll by itself, so the caret is brought
// into view separately.
void TXPEdit::SetSelLength(int length) {
  const int start = GetSelStart();
  Perform(EM_SETSEL, start, start + length);
  Perform(EM_SCROLLCARET, 0, 0);
}

void TXPEdit::SetSelStart(int position) {
  HandleNeeded();
  // Equal ends collapse the selection to a caret. Callers must therefore set the start first and
  // the length second; the other order loses the length.
  Perform(EM_SETSEL, position, position);
}

void TXPEdit::Clear() {
  HandleNeeded();
  const AnsiString empty;
  Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(&empty));
}

void TXPEdit::SelectAll() {
  HandleNeeded();
  // For EM_SETSEL, 0 and -1 mean the whole text.
  Perform(EM_SETSEL, 0, -1);
}

bool TXPEdit::GetModified() {
  // savedModified_ counts only while there is no window; after that the window's own flag is the
  // one that holds.
  if (!HandleAllocated()) return savedModified_;
  return Perform(EM_GETMODIFY, 0, 0) != 0;
}

void TXPEdit::SetModified(bool value) {
  if (HandleAllocated())
    Perform(EM_SETMODIFY, value ? 1 : 0, 0);
  else
    savedModified_ = value;
}

void TXPEdit::AdjustHeight() {
  // With one-pixel system borders and the 3-D look, the box is eight border widths taller than
  // the font's line.
  constexpr int kSystemBorder = 1;
  const int fontHeight = CurrentTextEngine().Face(Font())->Metrics().tmHeight;
  SetHeight(fontHeight + kSystemBorder * 8);
}

// Once the style is cleared, CM_FONTCHANGED leaves the height as it is.
void TXPEdit::ReleaseFixedHeight() { SetControlStyle(ControlStyle() & ~csFixedHeight); }

void TXPEdit::Change() {
  Changed();
  AccessChanged(AccessEventKind::ValueChanged);
  // The handler comes last, so nothing here touches the control after it has run.
  if (OnChange) CallEvent(OnChange, this);
}

// Native window.

void TXPEdit::CreateParams(TCreateParams& Params) {
  // The base class fills in the parameters first; the steps below then add to its styles or remove
  // them. Password, read-only and case settings made before the window existed take effect here.
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "EDIT");
  Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  if (passwordChar_ != 0) Params.Style |= ES_PASSWORD;
  if (readOnly_) Params.Style |= ES_READONLY;
  if (charCase_ == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (charCase_ == ecLowerCase) Params.Style |= ES_LOWERCASE;
  Params.Style &= ~WS_BORDER;
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TXPEdit::CreateWnd() {
  {
    // While this is set, CN_COMMAND ignores EN_CHANGE, so filling the new window with its text
    // does not raise OnChange. The guard resets it even when creation throws.
    creating_ = true;
    TScopeGuard reset([this] { creating_ = false; });
    TWinControl::CreateWnd();
  }
  // These need a live window, so they follow the base call. SetModified now reaches the window and
  // restores what DestroyWnd saved.
  ApplyMaxLength(maxLength_);
  SetModified(savedModified_);
  if (passwordChar_ != 0) Perform(EM_SETPASSWORDCHAR, static_cast<unsigned char>(passwordChar_), 0);
  ReleaseFixedHeight();
}

void TXPEdit::DestroyWnd() {
  // Must come before the base call, while the window can still be asked for its flag.
  savedModified_ = GetModified();
  TWinControl::DestroyWnd();
}

// No window counts as single-line. CreateParams here never adds ES_MULTILINE, so the other answer
// needs a derived class or a later style change.
bool TXPEdit::SingleLine() { return !HandleAllocated() || !(Handle()->Style() & ES_MULTILINE); }

// Messages.

void TXPEdit::PaintFrame() {
  TCanvas canvas;
  BindCanvas(canvas);
  const TRect all = ClientRect();
  int inset = 0;
  if (Enabled())
    DrawFrame(canvas, all, inset, enabledBorderColor_, enabledBorderColor_, enabledBorderWidth_);
  else
    DrawFrame(canvas, all, inset, disabledBorderColor_, disabledBorderColor_, disabledBorderWidth_);
  // One more ring in the background colour separates the coloured frame from the text; what
  // remains inside becomes the text rectangle.
  DrawFrame(canvas, all, inset, Color(), Color(), kThinLine);
  TRect rect{all.Left + inset, all.Top + inset, all.Right - inset, all.Bottom - inset};
  // Our native window lays its text out inside the frame, so the frame stays whole.
  Perform(EM_SETRECT, 0, reinterpret_cast<std::intptr_t>(&rect));
}

void TXPEdit::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFONT:
      // The font goes in first and the margins are zeroed after it, so the zero margins are what
      // remains.
      DefaultHandler(Message);
      if (SingleLine()) Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
      return;
    case CM_ENTER:
      // Entering by keyboard selects everything; with the left button down the click is left to
      // place the caret.
      if (!(ControlState() & csLButtonDown) && SingleLine()) SelectAll();
      TWinControl::WndProc(Message);
      return;
    case CM_FONTCHANGED: {
      auto alive = AliveToken();
      TWinControl::WndProc(Message);
      if (alive.expired()) return;
      const bool designingAndLoading = (ComponentState() & csDesigning) && (ComponentState() & csLoading);
      // In the designer, a form still loading keeps the height its description gave.
      if ((ControlStyle() & csFixedHeight) && !designingAndLoading) AdjustHeight();
      return;
    }
    case CN_COMMAND:
      // The notification code is in the high word. Other notifications from the window end here
      // too.
      if (HiWord(Message.WParam) == EN_CHANGE && !creating_) Change();
      return;
    case CM_TEXTCHANGED: {
      auto alive = AliveToken();
      TWinControl::WndProc(Message);
      // A single-line window reports its text changes through EN_CHANGE, so calling Change here as
      // well would raise OnChange twice. With no window, or a multi-line one, this message has to
      // do it.
      if (!alive.expired() && (!HandleAllocated() || !SingleLine())) Change();
      return;
    }
    case CM_MOUSEENTER:
      if (OnMouseEnter) CallEvent(OnMouseEnter, this);
      return;
    case CM_MOUSELEAVE:
      if (OnMouseLeave) CallEvent(OnMouseLeave, this);
      return;
    case WM_PAINT:
      // The frame goes first because PaintFrame also sets the text rectangle that the window's own
      // painting then uses.
      PaintFrame();
      DefaultHandler(Message);
      return;
    default:
      TWinControl::WndProc(Message);
      return;
  }
}

void RegisterXPEdit(FormClasses& classes) {
  static const FormEnum<TEditCharCase> kCases{
      {"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}};
  // PasswordChar is written as a character code, so 42 stands for an asterisk.
  classes.Creatable<TXPEdit>("TXPEdit", "TWinControl")
      .Bool("AutoSize", &TXPEdit::SetAutoSize)
      .Int("EnabledBorderColor", &TXPEdit::SetEnabledBorderColor, "TColor")
      .Int("DisabledBorderColor", &TXPEdit::SetDisabledBorderColor, "TColor")
      .Int("EnabledBorderWidth", &TXPEdit::SetEnabledBorderWidth)
      .Int("DisabledBorderWidth", &TXPEdit::SetDisabledBorderWidth)
      .Enum("CharCase", &TXPEdit::SetCharCase, kCases)
      .Int("MaxLength", &TXPEdit::SetMaxLength)
      .Int("PasswordChar", [](TXPEdit& edit, int c) { edit.SetPasswordChar(static_cast<char>(c)); })
      .Bool("ReadOnly", &TXPEdit::SetReadOnly)
      .Event("OnChange", &TXPEdit::OnChange)
      .Event("OnMouseEnter", &TXPEdit::OnMouseEnter)
      .Event("OnMouseLeave", &TXPEdit::OnMouseLeave);
}

bool TXPEdit::DescribeAccess(AccessNode& node) const {
  node.Role = AccessRole::Edit;
  // A password box never reads its text out.
  if (!passwordChar_) node.Value = Text();
  if (!readOnly_ && Enabled()) node.States |= asEditable;
  // A read-only box offers focus alone, in step with AccessAct, which refuses SetText for it.
  node.Actions = aaFocus | (readOnly_ ? 0 : aaSetText);
  return true;
}

bool TXPEdit::AccessAct(AccessAction action, const AnsiString& text) {
  if (action != AccessAction::SetText) return TWinControl::AccessAct(action, text);
  if (readOnly_) return false;
  // The window's limit covers typing only, so text set from outside is cut to MaxLength here; 0
  // means no limit.
  SetText(maxLength_ > 0 ? text.substr(0, static_cast<std::size_t>(maxLength_)) : text);
  return true;
}
