/*
 * Runs a window whose controls share one surface. InvalidateRect collects dirty areas in form
 * coordinates, PaintPending paints them onto the surface and notes them, mapped by scale_, as
 * drawn, and PresentDrawn hands the drawn areas to the native window. That window exists only from
 * CreateWindowHandle to DestroyWindowHandle, so window_ may be null elsewhere. WndProc turns a
 * change of Visible into showing or hiding, and FocusControl and DefocusControl keep
 * activeControl_ in step with the focus messages they send.
 */
#include "platform/ui/Form.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/ui/Application.h"
#include "platform/core/Exception.h"
#include "platform/core/ScopeGuard.h"
#include "platform/os/ScreenPlacement.h"

namespace {

// Adds a rectangle to a short list, merging it with those it overlaps or touches; a long list
// collapses into its bounding box.
void AddRect(std::vector<TRect>& rects, TRect r) {
  if (r.IsEmpty()) return;
  // Each merge removes one entry and starts over, because the grown rectangle may now reach
  // entries already passed.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects.begin(); it != rects.end(); ++it) {
      const TRect& e = *it;
      if (e.Left <= r.Left && e.Top <= r.Top && e.Right >= r.Right && e.Bottom >= r.Bottom) return;
      // Touching edges count: (0, 0, 10, 10) and (10, 0, 20, 10) become (0, 0, 20, 10).
      if (e.Left <= r.Right && r.Left <= e.Right && e.Top <= r.Bottom && r.Top <= e.Bottom) {
        // e refers into the list, so the union is taken before the erase, and the loop is left
        // because the erase invalidates the iterator.
        r = r.Union(e);
        rects.erase(it);
        merged = true;
        break;
      }
    }
  }
  rects.push_back(r);
  if (rects.size() > 8) {
    TRect all;
    for (const TRect& e : rects) all = all.Union(e);
    rects.assign(1, all);
  }
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetOwnCanvas(&canvas_);
  SetVisibleField(false);
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  SetColor(clBtnFace);
  // Comes after SetColor, because WM_SIZE sizes the surface and passes it the current colour.
  SetBounds(0, 0, 320, 240);
  SetParentFont(false);
  if (Application) Application->AddForm(this);
}

TForm::~TForm() {
  // Raised first, so that AdjustSize, DefocusControl and InvalidateArea cut their work short while
  // the children go.
  SetComponentState(ComponentState() | csDestroying);
  if (window_) window_->SetAccessRoot(nullptr);
  if (Application) Application->RemoveForm(this);
  // The owned components go while the form is still whole, as their destructors may call back into
  // it.
  DestroyComponents();
  activeControl_ = nullptr;
  ReleaseOwnCanvas();
  window_.reset();
}

void TForm::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  AdjustSize();
}

void TForm::AdjustSize() {
  if (!autoSize_ || (ComponentState() & (csLoading | csDestroying))) return;
  int right = 0;
  int bottom = 0;
  bool any = false;
  // The size is the far edge of the visible controls from (0, 0): one at Left 10, Width 50 and one
  // at Left 40, Width 100 give 140. With none visible the size stays.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    any = true;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  if (any) SetBounds(Left(), Top(), right, bottom);
}

void TForm::ControlChanged(TControl* AControl) {
  TWinControl::ControlChanged(AControl);
  AdjustSize();
}

void TForm::Loaded() {
  TWinControl::Loaded();
  AdjustSize();
}

void TForm::SetActiveControl(TWinControl* control) {
  if (!control) {
    if (activeControl_) DefocusControl(activeControl_);
    return;
  }
  if (!control->CanFocus() || control->ParentForm() != this)
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FocusControl(control);
}

void TForm::FocusControl(TWinControl* control) {
  if (control == activeControl_) return;
  TWinControl* old = activeControl_;
  // Set before the messages, so that handlers already find the new control. They may destroy
  // either control or the form, or move the focus again, so each step checks the token of the one
  // it calls.
  activeControl_ = control;
  auto self = AliveToken();
  std::weak_ptr<const bool> oldAlive = old ? old->AliveToken() : std::weak_ptr<const bool>();
  std::weak_ptr<const bool> newAlive = control ? control->AliveToken() : std::weak_ptr<const bool>();
  if (old) old->Perform(WM_KILLFOCUS, reinterpret_cast<std::intptr_t>(control));
  if (control && !newAlive.expired()) control->Perform(WM_SETFOCUS, reinterpret_cast<std::intptr_t>(old));
  if (old && !oldAlive.expired()) old->Perform(CM_EXIT);
  if (control && !newAlive.expired()) control->Perform(CM_ENTER);
  if (self.expired()) return;
  // Passes activeControl_, not control, because a handler may have moved the focus; the nested
  // call has then raised its own event, so the one below is left out.
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<std::intptr_t>(activeControl_));
  if (activeControl_ == control)
    RaiseAccess(control ? static_cast<const TControl&>(*control) : *this, AccessEventKind::FocusChanged);
}

void TForm::DefocusControl(TWinControl* control) {
  if (!activeControl_ || activeControl_ != control) return;
  // Cleared first, so handlers find no focused control and may focus another; a control in
  // destruction gets no messages.
  activeControl_ = nullptr;
  if (ComponentState() & csDestroying) return;
  if (!(control->ComponentState() & csDestroying)) {
    auto alive = control->AliveToken();
    control->Perform(WM_KILLFOCUS);
    if (!alive.expired()) control->Perform(CM_EXIT);
  }
  Perform(CM_FOCUSCHANGED, 0, 0);
  if (!activeControl_) RaiseAccess(*this, AccessEventKind::FocusChanged);
}

bool TForm::IsShortCut(std::uint16_t, TShiftState) { return false; }

bool TForm::DescribeControl(const TControl& control, AccessNode& node) const { return control.DescribeAccess(node); }

void TForm::OrderAccessChildren(const TControl&, std::vector<TControl*>&) const {}

void TForm::RaiseAccess(const TControl& control, AccessEventKind kind, AccessStates changed) {
  if (!AccessListening()) return;
  if (&control != this && !access_.InTree(control)) return;
  window_->RaiseAccessEvent({kind, access_.IdOf(control), changed, {}});
}

void TForm::RaiseAlertChange(const AnsiString& before) {
  if (!AccessListening()) return;
  const AnsiString now = AccessAlert();
  if (now == before) return;
  window_->RaiseAccessEvent({AccessEventKind::NameChanged, kAccessAlertId, 0, {}});
  if (now.empty() != before.empty())
    window_->RaiseAccessEvent({AccessEventKind::StateChanged, kAccessAlertId, asVisible, {}});
}

void TForm::Announce(const AnsiString& text) {
  if (!AccessListening() || text.empty()) return;
  window_->RaiseAccessEvent({AccessEventKind::Announcement, kAccessAlertId, 0, text});
}

void TForm::Close() {
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  auto alive = AliveToken();
  DoClose(action);
  if (alive.expired() || action == caNone) return;
  // A modal form is neither hidden nor released here: only the result is set, and ShowModal hides
  // the form when RunModal returns. An action other than caNone makes no difference.
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  if (action == caFree)
    Release();
  else
    Hide();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  CallEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& Action) { CallEvent(OnClose, this, Action); }

TModalResult TForm::ShowModal() {
  if (Visible() || modal_ || !Application) throw EInvalidOperation("Cannot make a visible window modal");
  auto alive = AliveToken();
  modalResult_ = mrNone;
  modal_ = true;
  try {
    Show();
    if (!alive.expired()) Application->RunModal(*this);
  } catch (...) {
    // Without this, the next ShowModal would throw because modal_ was still set.
    if (!alive.expired()) modal_ = false;
    throw;
  }
  // The form may have been destroyed while it ran, and then no member may be read.
  if (alive.expired()) return mrNone;
  modal_ = false;
  TModalResult result = modalResult_;
  Hide();
  return result;
}

void TForm::Release() {
  if (Application) Application->ReleaseForm(this);
}

void TForm::DoCreate() {
  try {
    CallEvent(OnCreate, this);
  } catch (...) {
    if (!Application) throw;
    Application->HandleException(this);
  }
}

void TForm::Paint() { CallEvent(OnPaint, this); }

void TForm::InvalidateRect(const TRect& rect) {
  AddRect(dirty_, rect.Intersect({0, 0, Width(), Height()}));
}

void TForm::Drawn(const TRect& rect) { AddRect(drawn_, rect.Intersect({0, 0, surface_.Width(), surface_.Height()})); }

void TForm::ResizeSurface() { surface_.Resize(scale_.Map(Width()), scale_.Map(Height()), ColorToPixel(Color())); }

void TForm::ScaleChanged() {
  if (!window_ || window_->Scale() == scale_) return;
  scale_ = window_->Scale();
  // Starts from an empty surface, so no pixels drawn at the old scale are carried over.
  surface_ = TSurface();
  ResizeSurface();
  window_->SetBounds(ScreenBounds());
  ShowIcon();
  InvalidateRect(ClientRect());
}

void TForm::PaintPending() {
  if (!window_ || dirty_.empty()) return;
  std::vector<TRect> rects;
  // The swap leaves dirty_ empty, so areas invalidated while painting wait for the next call and
  // do not disturb this loop.
  rects.swap(dirty_);
  for (const TRect& r : rects) {
    PaintRegion(r);
    AddRect(drawn_, scale_.Map(r));
  }
}

void TForm::PresentDrawn() {
  if (!window_ || !Visible()) {
    drawn_.clear();
    return;
  }
  std::vector<TRect> rects;
  rects.swap(drawn_);
  for (const TRect& r : rects) window_->Present(surface_, r);
}

void TForm::PresentAll() {
  drawn_.clear();
  Drawn({0, 0, surface_.Width(), surface_.Height()});
  PresentDrawn();
}

void TForm::WindowMoved(TPoint screenPosition) {
  // While the flag is set, WM_MOVE does not send the bounds back to the window they came from.
  movedByWindow_ = true;
  TScopeGuard reset([this] { movedByWindow_ = false; });
  SetBounds(screenPosition.X, screenPosition.Y, Width(), Height());
}

void TForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_CLIPCHILDREN;
  if (formStyle_ == fsStayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
  Params.WndParent = nullptr;
  Params.WinClassName = "TForm";
}

void TForm::CreateWindowHandle(const TCreateParams& Params) {
  TWinControl::CreateWindowHandle(Params);
  WindowOptions options;
  options.Bounds = ScreenBounds();
  options.Title = Text();
  options.StayOnTop = formStyle_ == fsStayOnTop;
  window_ = CurrentBackend().CreateNativeWindow(options);
  // The scale is known only once the window exists; the surface made before must then be fitted to
  // it.
  if (window_->Scale() != scale_) {
    scale_ = window_->Scale();
    ResizeSurface();
  }
  ShowIcon();
  window_->SetAccessRoot(&access_);
}

void TForm::ShowIcon() {
  if (Application)
    if (const TSurface* icon = Application->Icon().WindowImage(scale_)) window_->SetIcon(*icon);
}

void TForm::DestroyWindowHandle() {
  if (window_) window_->SetAccessRoot(nullptr);
  window_.reset();
  TWinControl::DestroyWindowHandle();
}

// A place saved near the end of the int range must not overflow: the far edges stop at its end.
TRect TForm::ScreenBounds() const {
  const auto edge = [](int start, int size) {
    // Added in 64 bits: a start of 2147483637 with size 320 gives 2147483957, which is cut to
    // 2147483647.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{start} + size, INT_MAX));
  };
  return {Left(), Top(), edge(Left(), Width()), edge(Top(), Height())};
}

void TForm::PlaceOnFirstShow() {
  if (placed_) return;
  placed_ = true;
  if (position_ != poMainFormCenter && position_ != poOwnerFormCenter) return;
  TForm* center = Application ? Application->MainForm() : nullptr;
  if (position_ == poOwnerFormCenter)
    if (auto* owner = dynamic_cast<TForm*>(Owner())) center = owner;
  int x = Left();
  int y = Top();
  if (center && center != this) {
    // With the centre form at Left 100, 800 wide, and this one 320 wide, x is 100 + 480 / 2 = 340.
    // A form wider than the centre can come out negative, which the clamp below raises to 0.
    x = center->Left() + (center->Width() - Width()) / 2;
    y = center->Top() + (center->Height() - Height()) / 2;
  }
  x = std::max(x, 0);
  y = std::max(y, 0);
  // A position saved on a screen that has since gone would open the window out of reach.
  const TPoint reachable = KeepReachable(x, y, Width(), Height(), CurrentBackend().ScreenRects());
  SetBounds(reachable.X, reachable.Y, Width(), Height());
}

void TForm::ShowWindow() {
  PlaceOnFirstShow();
  CreateHandle();
  // The handle may exist from an earlier showing, so the bounds are set again.
  window_->SetBounds(ScreenBounds());
  window_->SetVisible(true);
  if (Application) Application->FormShown(this);
  InvalidateRect(ClientRect());
  auto alive = AliveToken();
  if (!activeControl_) SelectFirst();
  if (alive.expired()) return;
  UpdateWindow();
  CallEvent(OnShow, this);
}

void TForm::HideWindow() {
  if (window_) window_->SetVisible(false);
  if (Application) Application->FormHidden(this);
  CallEvent(OnHide, this);
}

void TForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE: {
      ResizeSurface();
      InvalidateRect(ClientRect());
      if (window_) window_->SetBounds(ScreenBounds());
      // The base comes last, so OnResize finds the surface already at its new size.
      TWinControl::WndProc(Message);
      return;
    }
    case WM_MOVE:
      if (window_ && !movedByWindow_) window_->SetBounds(ScreenBounds());
      return;
    case WM_ACTIVATE:
      // The focused control keeps its place but not the keyboard while the window is inactive.
      active_ = Message.WParam != WA_INACTIVE;
      if (activeControl_) activeControl_->Perform(active_ ? WM_SETFOCUS : WM_KILLFOCUS);
      return;
    case WM_PAINT:
      // Called for the binding alone, so that Paint finds the canvas on the current pixels.
      PreparedCanvas();
      Paint();
      return;
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself, so 0xF012 is read as SC_MOVE, 0xF010.
      switch (static_cast<unsigned>(Message.WParam) & 0xFFF0u) {
        case SC_MOVE:
          if (window_) window_->BeginSystemMove();
          return;
        case SC_CLOSE:
          Close();
          return;
        default:
          return;
      }
    case CM_VISIBLECHANGED:
      if (Visible())
        ShowWindow();
      else
        HideWindow();
      return;
    case CM_TEXTCHANGED:
      if (window_) window_->SetTitle(Text());
      return;
    case CM_DIALOGKEY:
      // Tab moves forward and Shift+Tab back. With Ctrl or Alt the key goes to the base; Result 1
      // tells the sender that it was used.
      if (Message.WParam == VK_TAB && !(static_cast<TShiftState>(Message.LParam) & (ssCtrl | ssAlt))) {
        SelectNext(activeControl_, !(static_cast<TShiftState>(Message.LParam) & ssShift), true);
        Message.Result = 1;
        return;
      }
      TWinControl::WndProc(Message);
      return;
    case WM_CLOSE:
      Close();
      return;
    default:
      TWinControl::WndProc(Message);
      return;
  }
}
