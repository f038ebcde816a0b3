/*
 * Keeps the check box's look and behaviour together: input changes three fields, pressed_,
 * mouseOver_ and state_, and drawing turns them into a choice of bitmaps. Presses and hover redraw
 * just the box at once through DrawBox, while size, text and focus changes invalidate the control
 * and go through Paint. Every state change made by a click, a key or an accessibility action runs
 * through Toggle and SetState. Event handlers may free the control, so methods take an AliveToken
 * first and touch no member once it has expired.
 */
#include "controls/XPCheckBox.h"

#include <memory>

#include "controls/CheckBoxPictures.h"
#include "controls/Palette.h"
#include "platform/core/ScopeGuard.h"

namespace {

// A 13 by 13 face: the 11 by 11 picture inside a one-pixel frame; at a scale, drawn for it.
void ComposeFace(TBitmap& face, TBitmap& loader, const char* resource, CheckBoxPicture inside) {
  // The picture goes in at (1, 1), so its 11 pixels fill 1 to 11 and leave rows and columns 0 and
  // 12 for the frame. FrameRect draws with the brush, not the pen, so the brush colour must be set
  // before it.
  face.SetSize(13, 13);
  loader.LoadFromResourceName(HInstance, resource);
  face.Canvas().Draw(1, 1, loader);
  face.Canvas().Brush().SetColor(kCheckFrameBlue);
  face.Canvas().FrameRect({0, 0, 13, 13});
  // The lambda captures the enum by value, so it does not depend on the loader or on this call.
  face.SetScaledDrawing([inside](TScale scale) { return DrawCheckBoxFace(inside, kCheckFrameBlue, scale); });
}

// At a scale the picture is drawn for it by the code that drew the resource.
void LoadPicture(TBitmap& bitmap, const char* resource, CheckBoxPicture picture) {
  bitmap.LoadFromResourceName(HInstance, resource);
  bitmap.SetScaledDrawing([picture](TScale scale) { return DrawCheckBoxPicture(picture, scale); });
}

}  // namespace

// Keeps Paint from drawing while a key is handled, and lets it draw again on every way out,
// unless a handler has freed the control meanwhile.
class TXPCheckBox::PaintBlocker {
 public:
  // The token is taken along with the reference, because a handler run during the key press can
  // leave box_ dangling before the destructor runs.
  explicit PaintBlocker(TXPCheckBox& box) : box_(box), alive_(box.AliveToken()) { box_.paintAllowed_ = false; }
  ~PaintBlocker() {
    if (!alive_.expired()) box_.paintAllowed_ = true;
  }
  // A copy would let Paint draw again as soon as it was destroyed, while the first blocker is
  // still in force.
  PaintBlocker(const PaintBlocker&) = delete;
  PaintBlocker& operator=(const PaintBlocker&) = delete;

 private:
  TXPCheckBox& box_;
  std::weak_ptr<const bool> alive_;
};

TXPCheckBox::TXPCheckBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetWidth(97);
  SetHeight(17);
  // No csClickEvents: OnClick comes only from this class.
  SetControlStyle(csCaptureMouse | csSetCaption | csDoubleClicks);
  SetTabStop(true);

  // One loader serves both faces in turn; each composed face keeps its own pixels, so the loader
  // can end with the constructor.
  TBitmap loader;
  ComposeFace(bmpUnpress_, loader, "CB_UNPRESS", CheckBoxPicture::Unpress);
  ComposeFace(bmpPress_, loader, "CB_PRESS", CheckBoxPicture::Press);
  LoadPicture(bmpBorder_, "CB_BORDER", CheckBoxPicture::Border);
  bmpBorder_.SetTransparentColor(clFuchsia);
  bmpBorder_.SetTransparent(true);
  LoadPicture(bmpFlag_, "CB_FLAG", CheckBoxPicture::Flag);
  bmpFlag_.SetTransparent(true);
  LoadPicture(bmpGrayed_, "CB_GRAYED", CheckBoxPicture::Grayed);
  // The disabled box has no resource of its own: Rectangle fills it with the white brush and
  // outlines it with the grey pen.
  bmpDisabled_.SetSize(13, 13);
  bmpDisabled_.Canvas().Brush().SetColor(clWhite);
  bmpDisabled_.Canvas().Pen().SetColor(kCheckDisabledGrey);
  bmpDisabled_.Canvas().Rectangle(0, 0, 13, 13);
  bmpDisabled_.SetScaledDrawing([](TScale scale) { return DrawDisabledCheckBox(kCheckDisabledGrey, scale); });
  LoadPicture(bmpDisFlag_, "CB_DISFLAG", CheckBoxPicture::DisFlag);
  bmpDisFlag_.SetTransparent(true);
  LoadPicture(bmpDisGrayed_, "CB_DISGRAYED", CheckBoxPicture::DisGrayed);
}

// The bitmaps are members: they go only after nothing of this class can run any more.
TXPCheckBox::~TXPCheckBox() = default;

// Box and caption swap sides, so the whole control is repainted, not just the box.
void TXPCheckBox::SetAlignment(TXPCheckBoxAlign value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

// The field is written before anyone is told, so listeners and the OnClick handler already read
// the new state. Setting the present value returns early and raises nothing. AllowGrayed is not
// consulted here: cbGrayed can be set in code even when clicks never reach it.
void TXPCheckBox::SetState(TXPCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  auto alive = AliveToken();
  AccessChanged(AccessEventKind::StateChanged, asChecked);
  if (alive.expired()) return;
  DrawBox();
  if (!alive.expired()) CallEvent(OnClick, this);
}

// With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it the box
// alternates between unchecked and checked. A box already grayed moves on to checked in both
// cases.
void TXPCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(allowGrayed_ ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

void TXPCheckBox::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
      // Handled here and never passed on to the parent.
      bool enter = Message.Msg == CM_MOUSEENTER;
      // Stored before DrawBox, which reads it to decide on the hover ring.
      mouseOver_ = enter;
      auto alive = AliveToken();
      DrawBox();
      if (!alive.expired()) CallEvent(enter ? OnMouseEnter : OnMouseLeave, this);
      return;
    }
    case WM_SIZE:
    case CM_TEXTCHANGED:
    case CM_FOCUSCHANGED: {
      // The base class handles the message first, so the repaint works from the new size, text or
      // focus. It may run handlers, hence the token.
      auto alive = AliveToken();
      TCustomControl::WndProc(Message);
      if (!alive.expired()) Invalidate();
      return;
    }
    case CM_ENABLEDCHANGED: {
      auto alive = AliveToken();
      TCustomControl::WndProc(Message);
      // Paint uses Enabled only to choose the box's bitmaps, so redrawing the box is enough.
      if (!alive.expired()) DrawBox();
      return;
    }
    default:
      TCustomControl::WndProc(Message);
      return;
  }
}

void TXPCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  if (Button == mbLeft && !pressed_) {
    // Set before SetFocus, because the repaint that follows the focus change picks the face from
    // it. The test above keeps a press already begun with Space from being started twice.
    pressed_ = true;
    if (Focused())
      DrawBox();
    else
      SetFocus();  // the focus change repaints the whole control, pressed face included
  }
  if (!alive.expired()) TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TXPCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  // The control holds the capture, so a release anywhere completes the press.
  if (Button == mbLeft && pressed_) {
    // Cleared before Toggle, since SetState draws the box and calls OnClick inside it; otherwise
    // both would still see a pressed box.
    pressed_ = false;
    Toggle();
    if (alive.expired()) return;
    // Toggle is virtual, and an override may leave the state alone; this draw puts the unpressed
    // face back even then.
    DrawBox();
  }
  if (alive.expired()) return;
  TCustomControl::MouseUp(Button, Shift, X, Y);
  // A left click that changes the state has already raised OnClick from SetState, so handlers
  // should read State rather than count calls.
  if (!alive.expired()) CallEvent(OnClick, this);
}

void TXPCheckBox::KeyDown(std::uint16_t& Key, TShiftState Shift) {
  PaintBlocker blocker(*this);
  auto alive = AliveToken();
  // A held key repeats its key-down message; the pressed_ test lets only the first one start a
  // press. Space with Shift, Ctrl or Alt starts none.
  if (Key == VK_SPACE && (Shift & (ssShift | ssCtrl | ssAlt)) == 0 && !pressed_) {
    pressed_ = true;
    // DrawBox does not look at paintAllowed_, so the pressed face appears even though Paint is
    // blocked.
    DrawBox();
  }
  if (!alive.expired()) TCustomControl::KeyDown(Key, Shift);
}

void TXPCheckBox::KeyUp(std::uint16_t& Key, TShiftState Shift) {
  PaintBlocker blocker(*this);
  auto alive = AliveToken();
  // Whichever key comes up finishes a press, Space or not.
  if (pressed_) {
    pressed_ = false;
    Toggle();
    // The blocker's destructor still runs on this return, and its own token keeps it from writing
    // to the freed control.
    if (alive.expired()) return;
    DrawBox();
  }
  if (alive.expired()) return;
  TCustomControl::KeyUp(Key, Shift);
  if (!alive.expired()) CallEvent(OnClick, this);
}

// Both heights are halved separately, so odd remainders are dropped one by one: at height 17 the
// box starts at 8 - 6 = 2, and at height 16 also at 8 - 6 = 2. At the right edge of a control 97
// wide it starts at 97 - 13 = 84.
TPoint TXPCheckBox::BoxPosition() const {
  int x = alignment_ == taLeft ? 0 : Width() - bmpUnpress_.Width();
  return {x, Height() / 2 - bmpUnpress_.Height() / 2};
}

// Layers go on from back to front: face, ring, mark. The last argument of Draw is the picture's
// inset in the box, 1 for the ring and 3 for the marks. A disabled box ignores hover and press.
// Callers already hold the canvas lock, so the lock nests and each guard releases its own.
void TXPCheckBox::DrawBoxAt(int x, int y, TXPCheckBoxState state, bool enabled, bool hover, bool pressed) {
  TCanvas& canvas = Canvas();
  canvas.Lock();
  TScopeGuard unlock([&canvas] { canvas.Unlock(); });
  if (enabled) {
    canvas.Draw(x, y, pressed ? bmpPress_ : bmpUnpress_);
    if (hover && !pressed) canvas.Draw(x, y, bmpBorder_, 1);
    if (state == cbChecked) canvas.Draw(x, y, bmpFlag_, 3);
    if (state == cbGrayed) canvas.Draw(x, y, bmpGrayed_, 3);
  } else {
    canvas.Draw(x, y, bmpDisabled_);
    if (state == cbChecked) canvas.Draw(x, y, bmpDisFlag_, 3);
    if (state == cbGrayed) canvas.Draw(x, y, bmpDisGrayed_, 3);
  }
}

// Only the box: background, caption and focus rectangle stay as they are.
void TXPCheckBox::DrawBox() {
  TCanvas& canvas = Canvas();
  canvas.Lock();
  TScopeGuard unlock([&canvas] { canvas.Unlock(); });
  TPoint at = BoxPosition();
  DrawBoxAt(at.X, at.Y, state_, Enabled(), mouseOver_, pressed_);
}

void TXPCheckBox::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Lock();
  TScopeGuard unlock([&canvas] { canvas.Unlock(); });
  if (!paintAllowed_) return;
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
  // Must precede every measurement below, because TextHeight here and in GetFocusRect use the
  // canvas's current font.
  canvas.Font().Assign(Font());
  TPoint at = BoxPosition();
  DrawBoxAt(at.X, at.Y, state_, Enabled(), mouseOver_, pressed_);

  const int bw = bmpUnpress_.Width();
  const int hw = canvas.TextHeight("W");  // the line height that places the caption
  // With height 17 and a line height of 13, top is 8 - 6 - 1 = 1 and bottom is 6 + 8 = 14. With
  // the box at the left the caption then runs from 18 to the right edge.
  const int top = Height() / 2 - hw / 2 - 1;
  const int bottom = hw / 2 + Height() / 2;
  TRect caption = alignment_ == taLeft ? TRect{bw + 5, top, Width(), bottom} : TRect{2, top, Width() - bw - 5, bottom};
  canvas.DrawText(Caption(), caption, 0);

  if (Focused()) {
    TRect focus = ClientRect();
    GetFocusRect(focus);
    canvas.DrawFocusRect(focus);
  }
}

// Four cases by whether the caption fits: both ways, neither way, too wide, too tall. A side that
// does not fit is cut at the control's edge or at the box.
void TXPCheckBox::GetFocusRect(TRect& Rect) {
  TCanvas& canvas = Canvas();
  const AnsiString caption = Caption();
  const int tw = canvas.TextWidth(caption);
  const int th = canvas.TextHeight(caption);
  const int hw = canvas.TextHeight("W");
  const int bw = bmpUnpress_.Width();
  const int c = Height() / 2 - hw / 2;
  const int w = Width();
  const int h = Height();
  if (alignment_ == taLeft) {
    // For a control of 97 by 17, a 13-pixel box and a caption of 40 by 13, c is 2: 57 <= 97 and 16
    // <= 17, so the rectangle is {17, 1, 59, 15}.
    if (bw + 4 + tw <= w && c + th + 1 <= h)
      Rect = {bw + 4, c - 1, tw + bw + 6, c + th};
    else if (tw + 2 * bw + 10 > w && c + th + 2 > h)
      Rect = {bw + 4, 0, w, h};
    else if (tw + bw + 4 > w)
      Rect = {bw + 4, c, w, c + th};
    else if (c + th + 2 > h)
      Rect = {bw + 4, 0, tw + bw + 6, h};
  } else {
    // The width limits differ by one between the rules. At 97 by 17 with a caption of 81 by 13, 98
    // exceeds 97 here but 97 does not exceed 97 in the third rule, so Rect stays the client
    // rectangle.
    if (bw + 4 + tw <= w && c + th + 1 <= h)
      Rect = {0, c - 1, tw + 4, c + th};
    else if (tw + 2 * bw + 9 > w && c + th + 2 > h)
      Rect = {0, 0, w - bw - 4, h};
    else if (tw + bw + 3 > w)
      Rect = {0, c, w - bw - 4, c + th};
    else if (c + th + 2 > h)
      Rect = {0, 0, tw + 6, h};
  }
}

// Properties are written through their setters, so a description that changes State or Checked
// takes the same path as code does, OnClick included.
void RegisterXPCheckBox(FormClasses& classes) {
  static const FormEnum<TXPCheckBoxAlign> kAlignments{{"taLeft", taLeft}, {"taRight", taRight}};
  static const FormEnum<TXPCheckBoxState> kStates{
      {"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}};
  classes.Creatable<TXPCheckBox>("TXPCheckBox", "TCustomControl")
      .Enum("Alignment", &TXPCheckBox::SetAlignment, kAlignments)
      .Bool("AllowGrayed", &TXPCheckBox::SetAllowGrayed)
      .Bool("Checked", &TXPCheckBox::SetChecked)
      .Enum("State", &TXPCheckBox::SetState, kStates)
      .Event("OnMouseEnter", &TXPCheckBox::OnMouseEnter)
      .Event("OnMouseLeave", &TXPCheckBox::OnMouseLeave);
}

// A grayed box is reported as checkable but without asChecked.
bool TXPCheckBox::DescribeAccess(AccessNode& node) const {
  node.Role = AccessRole::CheckBox;
  node.Name = Caption();
  node.States |= asCheckable;
  if (state_ == cbChecked) node.States |= asChecked;
  node.Actions = aaToggle | aaFocus;
  return true;
}

bool TXPCheckBox::AccessAct(AccessAction action, const AnsiString& text) {
  if (action != AccessAction::Toggle) return TCustomControl::AccessAct(action, text);
  // A disabled box refuses the action, and the caller learns it from the false result.
  if (!Enabled()) return false;
  auto alive = AliveToken();
  Toggle();
  // A click raises OnClick on its release as well (see MouseUp).
  if (!alive.expired()) CallEvent(OnClick, this);
  return true;
}
