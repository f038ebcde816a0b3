/*
 * Keeps the children of a windowed control and carries handles, focus, painting, messages and
 * alignment through them. Graphic children and windowed children live in separate lists, with the
 * windowed ones above; a further list holds the tab order. Handles are made from parent to child
 * and destroyed from child to parent. Messages enter at WndProc, which calls the event methods,
 * passes some on to the children and leaves the rest to the window procedure or TControl. Since a
 * handler may free the control, an alive token is checked before members are used again.
 */
#include "platform/ui/WinControl.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/graphics/Canvas.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/core/ScopeGuard.h"

// InsertControl and RemoveControl rely on this flag for their static_cast to TWinControl.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { windowed_ = true; }

TWinControl::~TWinControl() {
  // The flag goes up first, because Realign does nothing once it is set and the removals below
  // would otherwise lay out a dying control.
  SetComponentState(ComponentState() | csDestroying);
  DestroyComponents();
  if (Parent()) Parent()->RemoveControl(this);
  // Children still here are detached, not deleted. The loops run over copies because RemoveControl
  // erases from the lists.
  for (TControl* child : std::vector<TControl*>(graphicControls_)) RemoveControl(child);
  for (TWinControl* child : std::vector<TWinControl*>(winControls_)) RemoveControl(child);
  handle_.reset();
}

int TWinControl::ControlCount() const { return static_cast<int>(graphicControls_.size() + winControls_.size()); }

// Graphic controls take the first indexes, windowed ones follow. An index out of range, a negative
// one included, throws from at().
TControl* TWinControl::Controls(int index) const {
  auto i = static_cast<std::size_t>(index);
  if (i < graphicControls_.size()) return graphicControls_[i];
  return winControls_.at(i - graphicControls_.size());
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

// Searches backwards, as the last child in a list is drawn on top, and tries windowed children
// before graphic ones.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const {
  auto hits = [&](const TControl* c) {
    return c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos);
  };
  if (AllowWinControls)
    for (auto it = winControls_.rbegin(); it != winControls_.rend(); ++it)
      if (hits(*it)) return *it;
  for (auto it = graphicControls_.rbegin(); it != graphicControls_.rend(); ++it)
    if (hits(*it)) return *it;
  return nullptr;
}

// Descends to the deepest control under Pos, which is relative to this control: (50, 40) becomes
// (20, 30) inside a child at (30, 10). With AllowDisabled false, a disabled child is passed over
// and whatever lies beneath it can be found. Without a hit the result is this control, not
// nullptr.
TControl* TWinControl::FindControlAt(TPoint Pos, bool AllowDisabled) {
  for (auto it = winControls_.rbegin(); it != winControls_.rend(); ++it) {
    TWinControl* c = *it;
    if (!c->Visible() || !c->BoundsRect().Contains(Pos)) continue;
    if (!AllowDisabled && !c->Enabled()) continue;
    return c->FindControlAt({Pos.X - c->Left(), Pos.Y - c->Top()}, AllowDisabled);
  }
  if (TControl* c = ControlAtPos(Pos, AllowDisabled)) return c;
  return this;
}

// Stops at the first child that sets a nonzero Result, which is how a child claims a key. The
// children are copied so that a handler can insert controls without upsetting the loop.
void TWinControl::Broadcast(TMessage& Message) {
  std::vector<TControl*> children(graphicControls_);
  children.insert(children.end(), winControls_.begin(), winControls_.end());
  for (TControl* child : children) {
    child->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(unsigned Msg) {
  TMessage message{Msg, 0, 0, 0};
  Broadcast(message);
}

// AControl must not be in another parent's lists, as it is not taken out of them here. Both new
// entries go to the end: on top in the stacking order and last in the tab order.
void TWinControl::InsertControl(TControl* AControl) {
  AControl->parent_ = this;
  if (AControl->windowed_) {
    auto* w = static_cast<TWinControl*>(AControl);
    winControls_.push_back(w);
    tabList_.push_back(w);
  } else {
    graphicControls_.push_back(AControl);
  }
  // Each notification can run code that frees the control, so the token is tested before the next
  // use.
  auto alive = AControl->AliveToken();
  AControl->Perform(CM_PARENTCOLORCHANGED);
  if (alive.expired()) return;
  AControl->Perform(CM_PARENTFONTCHANGED);
  if (alive.expired()) return;
  AControl->Perform(CM_PARENTSHOWHINTCHANGED);
  if (alive.expired()) return;
  if (AControl->windowed_ && HandleAllocated() && AControl->Visible())
    static_cast<TWinControl*>(AControl)->CreateHandle();
  AControl->InvalidateArea();
  ControlChanged(AControl);
}

// The order matters: the area is invalidated and the focus taken away while parent_ still leads to
// the form, and the handle goes before the control leaves the lists.
void TWinControl::RemoveControl(TControl* AControl) {
  if (!Destroying()) AControl->InvalidateArea();
  if (AControl->windowed_) {
    auto* w = static_cast<TWinControl*>(AControl);
    RemoveFocusFrom(w);
    w->DestroyHandle();
    std::erase(winControls_, w);
    std::erase(tabList_, w);
  } else {
    std::erase(graphicControls_, AControl);
  }
  AControl->parent_ = nullptr;
  if (AControl->ownCanvas_) AControl->ownCanvas_->Unbind();
  if (Application) Application->ControlDetached(AControl);
  if (!Destroying()) ControlChanged(nullptr);
}

void TWinControl::RemoveFocusFrom(TControl* AControl) {
  TForm* form = ParentForm();
  if (!form) return;
  TWinControl* active = form->ActiveControl();
  if (!active) return;
  const TWinControl* container = AControl->windowed_ ? static_cast<const TWinControl*>(AControl) : nullptr;
  // The focus may sit deeper than the control that goes away, such as an edit inside a panel being
  // hidden.
  if (active == AControl || (container && container->ContainsControl(active))) form->DefocusControl(active);
}

TWindowHandle* TWinControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_.get();
}

// Does nothing without a handle, and a hidden child is left without one until it is shown.
void TWinControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  if (Parent() ? Parent()->HandleAllocated() && Visible() : IsTopLevel()) CreateHandle();
}

// Climbs to the root, which must be a top-level window with a handle.
bool TWinControl::Showing() const {
  if (!Visible()) return false;
  if (!Parent()) return IsTopLevel() && HandleAllocated();
  return Parent()->Showing();
}

void TWinControl::SetTabStop(bool value) {
  tabStop_ = value;
  if (handle_) handle_->SetStyle(value ? handle_->Style() | WS_TABSTOP : handle_->Style() & ~WS_TABSTOP);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  // The control is erased before clamping, so the limit is the shortened list's size: in A, B, C,
  // moving A to 5 clamps to 2 and gives B, C, A.
  list.erase(it);
  auto at = static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// Checks this control and its parents up to the form, but not the form's own visibility or enabled
// state.
bool TWinControl::CanFocus() const {
  TForm* form = ParentForm();
  if (!form) return false;
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::AccessAct(AccessAction action, const AnsiString& text) {
  if (action != AccessAction::Focus) return TControl::AccessAct(action, text);
  // Tested beforehand because SetFocus throws when the control cannot take the focus.
  if (!tabStop_ || !CanFocus()) return false;
  SetFocus();
  return true;
}

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

// Lists each control before its descendants, so tabbing enters a container right after the
// container itself.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  auto n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  auto found = std::find(list.begin(), list.end(), CurControl);
  // Without a current control the search starts just outside the list.
  int start = found != list.end() ? static_cast<int>(found - list.begin()) : (GoForward ? -1 : n);
  // One round through the list, wrapping at the ends. The extra + n is there because % keeps the
  // sign: with n = 4 and start = 0, one step back is -1 % 4 = -1, which becomes 3. Without a
  // current control, start is -1 or 4 and the first step gives 0 or 3.
  for (int k = 1; k <= n; ++k) {
    int i = GoForward ? (start + k) % n : ((start - k) % n + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    if (c == CurControl) break;
    if (CheckTabStop && !c->TabStop()) continue;
    if (CheckParent && CurControl && c->Parent() != CurControl->Parent()) continue;
    if (c->CanFocus()) return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // When tab stops are ignored, the search stays among the siblings of CurControl.
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) next->SetFocus();
}

void TWinControl::SelectFirst() {
  if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
}

void TWinControl::PaintRegion(const TRect& formClip) { PaintArea(VisibleRect().Intersect(formClip), FormOrigin()); }

// A child's visible part within the clip is its rectangle on the form cut by its parent's part:
// handed down, it saves every control of the tree a walk up to the form for each rectangle.
void TWinControl::PaintArea(const TRect& area, TPoint origin) {
  if (area.IsEmpty()) return;
  auto placed = [&](const TControl& child) {
    return TRect{origin.X + child.Left(), origin.Y + child.Top(), origin.X + child.Left() + child.Width(),
                 origin.Y + child.Top() + child.Height()};
  };
  // A windowed child paints all of its rectangle, and children clip their parent as on Windows:
  // under the topmost one that holds the whole area, nothing beneath it would show.
  std::size_t firstWindowed = 0;
  bool covered = false;
  // Runs from the topmost child down and stops at the first that encloses the area. This control,
  // its graphic children and the windowed children below that one are then skipped.
  for (std::size_t i = winControls_.size(); i-- > 0 && !covered;) {
    covered = winControls_[i]->Visible() && placed(*winControls_[i]).Encloses(area);
    if (covered) firstWindowed = i;
  }
  if (!covered) {
    {
      SetPaintClip(area);
      // The guard clears the clip even when a paint handler throws, so later drawing is not cut to
      // this area.
      TScopeGuard reset([this] { SetPaintClip(std::nullopt); });
      if (!(ControlStyle() & csOpaque)) Perform(WM_ERASEBKGND);
      Perform(WM_PAINT);
    }
    for (TControl* child : std::vector<TControl*>(graphicControls_)) {
      if (!child->Visible()) continue;
      TRect childArea = placed(*child).Intersect(area);
      if (childArea.IsEmpty()) continue;
      child->SetPaintClip(childArea);
      TScopeGuard reset([child] { child->SetPaintClip(std::nullopt); });
      child->Perform(WM_PAINT);
    }
  }
  // firstWindowed is 0 when nothing covers the area, so all windowed children get their turn, from
  // bottom to top.
  std::vector<TWinControl*> windowed(winControls_.begin() + static_cast<std::ptrdiff_t>(firstWindowed), winControls_.end());
  for (TWinControl* child : windowed) {
    if (!child->Visible()) continue;
    TRect r = placed(*child);
    child->PaintArea(r.Intersect(area), {r.Left, r.Top});
  }
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
      auto key = static_cast<std::uint16_t>(Message.WParam);
      auto shift = static_cast<TShiftState>(Message.LParam);
      // The key handlers take the key by reference: setting it to 0 swallows it, and another value
      // is written back for the default handling.
      auto alive = AliveToken();
      if (!(ControlStyle() & csNoStdEvents)) {
        if (Message.Msg == WM_KEYDOWN)
          KeyDown(key, shift);
        else
          KeyUp(key, shift);
      }
      if (key == 0 || alive.expired()) return;
      Message.WParam = key;
      DefaultHandler(Message);
      return;
    }
    case WM_CHAR: {
      char c = static_cast<char>(Message.WParam);
      auto alive = AliveToken();
      if (!(ControlStyle() & csNoStdEvents)) KeyPress(c);
      if (c == 0 || alive.expired()) return;
      // The cast through unsigned char keeps characters above 127 positive: -28 is passed on as
      // 228.
      Message.WParam = static_cast<unsigned char>(c);
      DefaultHandler(Message);
      return;
    }
    case WM_SIZE: {
      // The native window handles the new size first, then the children are aligned, so Resize
      // finds them in their final places.
      DefaultHandler(Message);
      auto alive = AliveToken();
      Realign();
      if (!alive.expired()) Resize();
      return;
    }
    case WM_ERASEBKGND: {
      TCanvas canvas;
      BindCanvas(canvas);
      canvas.Brush().SetColor(Color());
      canvas.FillRect(ClientRect());
      Message.Result = 1;
      return;
    }
    case WM_COMMAND:
      if (Message.LParam) {
        auto* sender = reinterpret_cast<TWindowHandle*>(Message.LParam);
        // A command from a child's window is sent back to that child as CN_COMMAND, so the control
        // can react to its own notification.
        Message.Result = sender->Control().Perform(CN_COMMAND, Message.WParam, Message.LParam);
        return;
      }
      DefaultHandler(Message);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_FOCUSCHANGED:
    case CM_DIALOGCHAR:
    case CM_DIALOGKEY:
      Broadcast(Message);
      return;
    case CM_FONTCHANGED: {
      auto alive = AliveToken();
      TControl::WndProc(Message);
      if (alive.expired()) return;
      // The native window gets the new font before the children hear of it; LParam 1 asks for a
      // redraw, whereas CreateWnd passes 0.
      if (handle_) Perform(WM_SETFONT, reinterpret_cast<std::intptr_t>(&Font()), 1);
      if (!alive.expired()) NotifyControls(CM_PARENTFONTCHANGED);
      return;
    }
    case CM_COLORCHANGED: {
      auto alive = AliveToken();
      TControl::WndProc(Message);
      if (!alive.expired()) NotifyControls(CM_PARENTCOLORCHANGED);
      return;
    }
    case CM_SHOWHINTCHANGED:
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      return;
    case CM_VISIBLECHANGED:
      // The parent does the removal, which also covers focus held by a descendant. A control that
      // was hidden when its parent's handle was made gets its own on becoming visible.
      if (!Visible() && Parent()) Parent()->RemoveFocusFrom(this);
      if (Visible() && !handle_ && Parent() && Parent()->HandleAllocated()) CreateHandle();
      return;
    case CM_ENABLEDCHANGED:
      if (!Enabled() && Parent()) Parent()->RemoveFocusFrom(this);
      if (handle_)
        handle_->SetStyle(Enabled() ? handle_->Style() & ~WS_DISABLED : handle_->Style() | WS_DISABLED);
      TControl::WndProc(Message);
      return;
    default:
      TControl::WndProc(Message);
      return;
  }
}

// With a handle, unhandled messages end in the window's own procedure; TControl answers only while
// there is none.
void TWinControl::DefaultHandler(TMessage& Message) {
  if (handle_)
    handle_->WindowProc(Message);
  else
    TControl::DefaultHandler(Message);
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = text_;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (ControlStyle() & csAcceptsControls) Params.Style |= WS_CLIPCHILDREN;
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (tabStop_) Params.Style |= WS_TABSTOP;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  Params.WndParent = Parent();
  Params.WinClassName = "TWinControl";
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) { handle_ = CreateWindowOfClass(*this, Params); }

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // A child style needs a parent window; a class for top-level windows has to change the style or
  // parent in CreateParams.
  if (!params.WndParent && (params.Style & WS_CHILD))
    throw EInvalidOperation(FormatMessage("Control '%s' has no parent window", Name()));
  CreateWindowHandle(params);
  if (!handle_) throw EInvalidOperation("Error creating window");
  Perform(WM_SETFONT, reinterpret_cast<std::intptr_t>(&Font()), 0);
}

// The text is fetched from the window before it goes, because CreateParams uses text_ as the
// caption of the next one.
void TWinControl::DestroyWnd() {
  AnsiString text;
  Perform(WM_GETTEXT, 0, reinterpret_cast<std::intptr_t>(&text));
  text_ = text;
  DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
  SetControlState(ControlState() | csDestroyingHandle);
  handle_.reset();
  SetControlState(ControlState() & ~csDestroyingHandle);
}

void TWinControl::CreateSubClass(TCreateParams& Params, const AnsiString& ClassName) {
  Params.SysClassName = ClassName;
}

// Continues into the children even if this handle exists, so visible children that lack one are
// completed.
void TWinControl::CreateHandle() {
  if (!handle_) CreateWnd();
  for (TWinControl* child : std::vector<TWinControl*>(winControls_))
    if (child->Visible()) child->CreateHandle();
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  // Children go first, while their parent's window still exists.
  for (TWinControl* child : std::vector<TWinControl*>(winControls_)) child->DestroyHandle();
  DestroyWnd();
}

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift) { CallEvent(OnKeyDown, this, Key, Shift); }
void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift) { CallEvent(OnKeyUp, this, Key, Shift); }
void TWinControl::KeyPress(char& Key) { CallEvent(OnKeyPress, this, Key); }
void TWinControl::DoEnter() { CallEvent(OnEnter, this); }
void TWinControl::DoExit() { CallEvent(OnExit, this); }

// Each aligned child takes its strip off Rect, and the kinds run in a fixed order, so top and
// bottom span the full width. In 200 by 100, a top child 20 high and a left one 50 wide leave (50,
// 20, 200, 100) to alClient. That kind does not shrink Rect, so several such children share the
// same area.
void TWinControl::AlignControls(TControl*, TRect& Rect) {
  std::vector<TControl*> children(graphicControls_);
  children.insert(children.end(), winControls_.begin(), winControls_.end());
  for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : children) {
      if (c->Align() != kind || !c->Visible()) continue;
      int w = c->Width();
      int h = c->Height();
      switch (kind) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
          Rect.Top += h;
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
          Rect.Bottom -= h;
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
          Rect.Left += w;
          break;
        case alRight:
          c->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
          Rect.Right -= w;
          break;
        default:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
      }
    }
  }
}

void TWinControl::Realign() {
  // aligning_ stops recursion, since moving children can lead back here. During loading the call
  // is dropped, and Loaded makes up for it.
  if (aligning_ || (ComponentState() & (csLoading | csDestroying))) return;
  bool any = std::any_of(graphicControls_.begin(), graphicControls_.end(), [](TControl* c) { return c->Align() != alNone; }) ||
             std::any_of(winControls_.begin(), winControls_.end(), [](TControl* c) { return c->Align() != alNone; });
  if (!any) return;
  aligning_ = true;
  TScopeGuard reset([this] { aligning_ = false; });
  TRect r = ClientRect();
  AlignControls(nullptr, r);
}

void TWinControl::ControlChanged(TControl*) { Realign(); }

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}
