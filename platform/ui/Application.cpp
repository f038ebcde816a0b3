#include "platform/ui/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/ui/HintWindow.h"
#include "platform/os/Os.h"
#include "platform/core/Resources.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"

TApplication* Application = nullptr;

namespace {

TShiftState ButtonBit(TMouseButton button) {
  switch (button) {
    case mbLeft: return ssLeft;
    case mbRight: return ssRight;
    default: return ssMiddle;
  }
}

unsigned ButtonMessage(EventKind kind, TMouseButton button, bool doubleClick) {
  unsigned base = button == mbLeft ? WM_LBUTTONDOWN : button == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  if (kind == EventKind::MouseUp) return base + 1;
  return doubleClick ? base + 2 : base;
}

PointerShape ShapeOfCursor(TCursor cursor) {
  switch (cursor) {
    case crIBeam: return PointerShape::IBeam;
    case crCross: return PointerShape::Cross;
    case crHandPoint: return PointerShape::Hand;
    case crNone: return PointerShape::Hidden;
    default: return PointerShape::Arrow;
  }
}

// A control's own Cursor; with crDefault, a control without a window shows its parent's, and
// a windowed one the shape of its window's class (the edit window's I-beam).
PointerShape PointerShapeOver(TControl* control) {
  for (TControl* c = control; c; c = c->Parent()) {
    if (c->Cursor() != crDefault) return ShapeOfCursor(c->Cursor());
    if (auto* windowed = dynamic_cast<TWinControl*>(c))
      return windowed->HandleAllocated() ? windowed->Handle()->ClassPointerShape() : PointerShape::Arrow;
  }
  return PointerShape::Arrow;
}

// A windowed control's Cursor is for its client area: over the frame that its window's style
// draws the window system shows the arrow.
PointerShape PointerShapeAt(TControl* control, TPoint screen) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->HandleAllocated()) {
    const int edge = windowed->Handle()->EdgeWidth();
    const TPoint p = windowed->ScreenToClient(screen);
    if (p.X < edge || p.Y < edge || p.X >= windowed->Width() - edge || p.Y >= windowed->Height() - edge)
      return PointerShape::Arrow;
  }
  return PointerShapeOver(control);
}

// The part of a hint before '|'.
AnsiString ShortHint(const AnsiString& hint) { return hint.substr(0, hint.find('|')); }

}  // namespace

TApplication::TApplication() : TComponent(nullptr), previous_(Application) {
  Application = this;
  if (Backend* backend = TryCurrentBackend()) backend->SetDueService([this] { return ServeDue(); });
}

TApplication::~TApplication() {
  if (Backend* backend = TryCurrentBackend()) backend->SetDueService({});
  SetComponentState(ComponentState() | csDestroying);
  DestroyComponents();
  hintWindow_.reset();
  if (Application == this) Application = previous_;
}

void TApplication::FormCreated(TForm* form) {
  if (!mainForm_) mainForm_ = form;
  form->DoCreate();
}

void TApplication::Initialize() {
  if (FindResource("MAINICON")) icon_.LoadFromResourceName(0, "MAINICON");
}

void TApplication::Run() {
  // An end asked for while the form was being made (its report box up) ends it unseen.
  if (mainForm_ && showMainForm_ && !terminated_) {
    try {
      mainForm_->Show();
    } catch (...) {
      HandleException(mainForm_);
    }
  }
  Loop(-1);
}

void TApplication::ProcessMessages() {
  DrainEvents();
  FireTimers();
  DoIdle();
}

void TApplication::RunUntil(std::int64_t timeMs) { Loop(std::max<std::int64_t>(timeMs, 0)); }

void TApplication::RunFor(std::int64_t ms) { RunUntil(CurrentBackend().NowMs() + std::max<std::int64_t>(ms, 0)); }

void TApplication::Loop(std::int64_t untilMs, const std::function<bool()>& done) {
  Backend& backend = CurrentBackend();
  auto finished = [&] { return terminated_ || (done && done()); };
  while (!finished()) {
    DrainEvents(done);
    if (finished()) break;
    FireTimers();
    if (finished()) break;
    DoIdle();
    if (finished()) break;
    if (untilMs >= 0 && backend.NowMs() >= untilMs) break;
    std::int64_t deadline = NextDeadline();
    if (untilMs >= 0 && (deadline < 0 || deadline > untilMs)) deadline = untilMs;
    InputEvent event;
    if (backend.WaitEvent(event, deadline))
      Dispatch(event);
    else if (deadline < 0)
      break;  // nothing to wait for: the backend has no more events to give
  }
}

void TApplication::DrainEvents(const std::function<bool()>& done) {
  Backend& backend = CurrentBackend();
  InputEvent event;
  while (!terminated_ && !(done && done()) && backend.WaitEvent(event, backend.NowMs())) Dispatch(event);
}

void TApplication::RunModal(TForm& form) {
  auto alive = form.AliveToken();
  CancelHint();
  SetCaptureControl(nullptr);
  modal_.push_back(&form);
  try {
    Loop(-1, [&] { return alive.expired() || form.ModalResult() != mrNone || !form.Visible(); });
  } catch (...) {
    std::erase(modal_, &form);
    throw;
  }
  std::erase(modal_, &form);
}

void TApplication::FireTimers() {
  std::int64_t now = CurrentBackend().NowMs();
  for (;;) {
    try {
      if (!TTimer::FireNextDue(now)) return;
    } catch (...) {
      HandleException(nullptr);
    }
  }
}

void TApplication::DoIdle() {
  try {
    for (TForm* form : std::exchange(releasing_, {})) delete form;
    DoMouseIdle();
    UpdateHint();
  } catch (...) {
    HandleException(nullptr);
  }
  PaintForms();
  CurrentBackend().Idle();
}

void TApplication::PaintForms() {
  for (TForm* form : std::vector<TForm*>(forms_)) {
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) continue;
    try {
      form->UpdateWindow();
    } catch (...) {
      HandleException(form);
    }
  }
}

// From inside a system's modal loop that the program waits for: the timers run on and the
// windows show what they draw, as the classic platform's window timer and paint messages do.
std::int64_t TApplication::ServeDue() {
  FireTimers();
  PaintForms();
  FlushPresents();
  return NextDeadline();
}

std::int64_t TApplication::NextDeadline() const {
  std::int64_t deadline = TTimer::EarliestDeadline();
  if ((hintState_ == HintState::Pending || hintState_ == HintState::Shown) &&
      (deadline < 0 || hintDeadline_ < deadline))
    deadline = hintDeadline_;
  return deadline;
}

void TApplication::Dispatch(const InputEvent& event) {
  try {
    DispatchEvent(event);
  } catch (...) {
    HandleException(nullptr);
  }
  FlushPresents();
}

void TApplication::FlushPresents() {
  for (TForm* form : forms_) form->PresentDrawn();
}

TForm* TApplication::FormOfWindow(const NativeWindow* window) const {
  if (!window) return nullptr;
  for (TForm* form : forms_)
    if (form->Window() == window) return form;
  return nullptr;
}

void TApplication::DispatchEvent(const InputEvent& event) {
  TForm* form = FormOfWindow(event.Window);
  // A modal form takes the keyboard wherever the window system sends it; the windows below
  // it take neither the pointer nor a close.
  if (TForm* modal = ModalForm(); modal && form != modal) {
    switch (event.Kind) {
      case EventKind::MouseDown:
      case EventKind::MouseUp:
      case EventKind::MouseMove:
        pointerInside_ = true;
        return;
      case EventKind::CloseRequest:
        return;
      case EventKind::KeyDown:
      case EventKind::KeyUp:
      case EventKind::Char:
        form = modal;
        break;
      default:
        break;
    }
  }
  switch (event.Kind) {
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
      pointerInside_ = true;
      if (event.Kind != EventKind::MouseMove) CancelHint();
      if (form) MouseInput(*form, event);
      return;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
    case EventKind::Char:
      CancelHint();
      if (!form) form = mainForm_;
      if (form) KeyInput(*form, event);
      return;
    case EventKind::PointerLeave:
      pointerInside_ = false;
      return;
    case EventKind::Activate:
    case EventKind::Deactivate:
      if (form) form->Perform(WM_ACTIVATE, event.Kind == EventKind::Activate ? WA_ACTIVE : WA_INACTIVE);
      return;
    case EventKind::WindowMoved:
      if (form) form->WindowMoved({event.X, event.Y});
      return;
    case EventKind::Expose:
      if (form) form->PresentAll();
      return;
    case EventKind::ScaleChanged:
      // Painted at the next paint cycle, as every other paint (after an alarm that holds the loop).
      if (form) form->ScaleChanged();
      return;
    case EventKind::CloseRequest:
      if (form) form->Close();
      return;
    case EventKind::Quit:
      EndOnRequest();
      return;
  }
}

// The system asks the program to end (a signal, the session ending, the display gone): the main
// form closes as any other close would, so that its close handler saves, but the program ends
// whatever comes of it. Nobody may be left to dismiss a box, so an error goes to standard error
// and into the exit status.
void TApplication::EndOnRequest() {
  if (mainForm_) {
    try {
      mainForm_->Close();
    } catch (const std::exception& e) {
      ReportToConsole(e.what());
    } catch (...) {
      ReportToConsole("Unknown exception");
    }
  }
  Terminate();
}

void TApplication::ReportToConsole(const AnsiString& message) {
  std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(title_).c_str(), AnsiToUtf8(message).c_str());
  std::fflush(stderr);
  exitCode_ = 1;
}

void TApplication::MouseInput(TForm& form, const InputEvent& event) {
  TPoint screen = form.ClientToScreen({event.X, event.Y});
  TControl* target = capture_ ? capture_ : form.FindControlAt({event.X, event.Y}, false);
  TShiftState shift = (event.Shift & (ssShift | ssAlt | ssCtrl)) | buttons_;
  unsigned message = WM_MOUSEMOVE;
  if (event.Kind == EventKind::MouseDown) {
    // The window system judges the time and the distance by its user's settings; a quick
    // press on another control is a press of its own.
    bool doubleClick = (event.Shift & ssDouble) != 0 && lastPress_ && lastPress_->Target == target &&
                       lastPress_->Button == event.Button;
    // A third press starts a new pair.
    if (doubleClick)
      lastPress_.reset();
    else
      lastPress_ = std::make_unique<PressRecord>(PressRecord{target, event.Button});
    buttons_ |= ButtonBit(event.Button);
    shift |= ButtonBit(event.Button);
    message = ButtonMessage(event.Kind, event.Button, doubleClick);
  } else if (event.Kind == EventKind::MouseUp) {
    buttons_ &= ~ButtonBit(event.Button);
    shift &= ~ButtonBit(event.Button);
    message = ButtonMessage(event.Kind, event.Button, false);
  }
  TPoint local = target->ScreenToClient(screen);
  target->Perform(message, static_cast<std::intptr_t>(shift), PointToLParam(local.X, local.Y));
}

void TApplication::KeyInput(TForm& form, const InputEvent& event) {
  auto formAlive = form.AliveToken();
  auto target = [&form]() -> TWinControl* { return form.ActiveControl() ? form.ActiveControl() : &form; };
  TShiftState shift = event.Shift & (ssShift | ssAlt | ssCtrl);
  switch (event.Kind) {
    case EventKind::KeyDown: {
      // What a shortcut's key types before its release (Ctrl+1 types "1" on X11) goes nowhere.
      dropShortCutText_ = false;
      if (form.IsShortCut(event.Key, shift)) {
        dropShortCutText_ = true;
        return;
      }
      if (formAlive.expired()) return;
      TWinControl* t = target();
      // Tab moves the focus unless the focused control keeps it.
      if (event.Key == VK_TAB &&
          !(static_cast<unsigned>(t->Perform(WM_GETDLGCODE)) & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {
        if (formAlive.expired()) return;
        if (form.Perform(CM_DIALOGKEY, event.Key, static_cast<std::intptr_t>(shift)) != 0) return;
      }
      if (formAlive.expired()) return;
      target()->Perform(WM_KEYDOWN, event.Key, static_cast<std::intptr_t>(shift));
      return;
    }
    case EventKind::KeyUp:
      dropShortCutText_ = false;
      target()->Perform(WM_KEYUP, event.Key, static_cast<std::intptr_t>(shift));
      return;
    default:
      if (dropShortCutText_) return;
      for (char c : event.Text) {
        if (formAlive.expired()) return;
        TWinControl* t = target();
        auto code = static_cast<unsigned char>(c);
        // A character that the focused control does not take is first offered as an accelerator.
        bool wantsChars = (static_cast<unsigned>(t->Perform(WM_GETDLGCODE)) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0;
        if (formAlive.expired()) return;
        if ((shift & ssAlt) || !wantsChars) {
          if (form.Perform(CM_DIALOGCHAR, code, static_cast<std::intptr_t>(shift)) != 0) continue;
          if (formAlive.expired()) return;
        }
        target()->Perform(WM_CHAR, code, static_cast<std::intptr_t>(shift));
      }
      return;
  }
}

TControl* TApplication::ControlAtScreen(TPoint screen, bool allowDisabled) const {
  for (TForm* form : zOrder_) {
    if (!form->Visible() || !form->Window()) continue;
    TPoint local = form->ScreenToClient(screen);
    if (!form->ClientRect().Contains(local)) continue;
    return form->FindControlAt(local, allowDisabled);
  }
  return nullptr;
}

void TApplication::DoMouseIdle() {
  const TPoint cursor = pointerInside_ ? GetCursorPos() : TPoint{};
  TControl* target = pointerInside_ ? ControlAtScreen(cursor, true) : nullptr;
  if (target && ModalForm() && target->ParentForm() != ModalForm()) target = nullptr;
  if (target != mouseControl_) ChangeMouseControl(target);
  // A control that holds the mouse keeps its shape wherever the pointer goes, as under capture
  // the window system asks no other window.
  PointerShape shape = capture_ ? PointerShapeOver(capture_) : PointerShapeAt(mouseControl_, cursor);
  if (shape != pointerShape_) {
    pointerShape_ = shape;
    CurrentBackend().SetPointerShape(shape);
  }
}

void TApplication::ChangeMouseControl(TControl* target) {
  TControl* old = mouseControl_;
  mouseControl_ = target;
  std::weak_ptr<const bool> targetAlive = target ? target->AliveToken() : std::weak_ptr<const bool>();
  // While a control holds the capture, only it hears of the pointer leaving or entering.
  if (old && (!capture_ || old == capture_)) old->Perform(CM_MOUSELEAVE);
  if (!target || targetAlive.expired() || mouseControl_ != target) return;
  if (!capture_ || target == capture_) target->Perform(CM_MOUSEENTER);
}

void TApplication::SetShowHint(bool value) {
  showHint_ = value;
  if (!value) HideHint();
}

void TApplication::UpdateHint() {
  TControl* control = nullptr;
  if (showHint_)
    for (TControl* c = mouseControl_; c; c = c->Parent())
      if (c->ShowHint()) {
        control = c;
        break;
      }
  if (control && ShortHint(control->Hint()).empty()) control = nullptr;
  std::int64_t now = CurrentBackend().NowMs();
  if (control != hintControl_) {
    bool wasShown = hintState_ == HintState::Shown;
    HideHint();
    hintControl_ = control;
    hintState_ = control ? HintState::Pending : HintState::None;
    hintDeadline_ = now + (wasShown ? hintShortPause_ : hintPause_);
  }
  if (hintState_ == HintState::Pending && now >= hintDeadline_) {
    if (!hintWindow_) hintWindow_ = std::make_unique<THintWindow>();
    AnsiString text = ShortHint(hintControl_->Hint());
    TPoint at = GetCursorPos();
    TRect r = hintWindow_->CalcHintRect(300, text);
    hintWindow_->ActivateHint(r.Offset(at.X, at.Y + 20), text);
    hintState_ = HintState::Shown;
    hintDeadline_ = now + hintHidePause_;
  } else if (hintState_ == HintState::Shown && now >= hintDeadline_) {
    HideHint();
    hintState_ = HintState::Done;
  }
}

void TApplication::HideHint() {
  if (hintWindow_) hintWindow_->ReleaseHandle();
}

void TApplication::CancelHint() {
  HideHint();
  if (hintControl_) hintState_ = HintState::Done;
}

void TApplication::SetCaptureControl(TControl* control) {
  capture_ = control;
  NativeWindow* window = nullptr;
  if (control)
    if (TForm* form = control->ParentForm()) window = form->Window();
  if (Backend* backend = TryCurrentBackend()) backend->SetCapture(window);
}

void TApplication::HandleException(TObject* Sender) {
  std::exception_ptr error = std::current_exception();
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    if (OnException)
      CallEvent(OnException, Sender, e);
    else
      ShowException(e);
  } catch (...) {
    ShowException(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const std::exception& E) { MessageBox(E.what(), title_, MB_OK | MB_ICONERROR); }

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, unsigned Flags) {
  return MessageBoxA(Text, Caption, Flags);
}

void TApplication::AddForm(TForm* form) { forms_.push_back(form); }

void TApplication::RemoveForm(TForm* form) {
  std::erase(forms_, form);
  std::erase(zOrder_, form);
  std::erase(releasing_, form);
  std::erase(modal_, form);
  if (mainForm_ == form) mainForm_ = nullptr;
  if (capture_ && capture_->ParentForm() == form) SetCaptureControl(nullptr);
}

void TApplication::FormShown(TForm* form) {
  std::erase(zOrder_, form);
  // Stay-on-top forms lie above every other one.
  auto at = zOrder_.begin();
  if (form->FormStyle() != fsStayOnTop)
    at = std::find_if(zOrder_.begin(), zOrder_.end(), [](TForm* f) { return f->FormStyle() != fsStayOnTop; });
  zOrder_.insert(at, form);
}

void TApplication::FormHidden(TForm* form) { std::erase(zOrder_, form); }

void TApplication::ReleaseForm(TForm* form) {
  if (std::find(releasing_.begin(), releasing_.end(), form) == releasing_.end()) releasing_.push_back(form);
}

void TApplication::ControlDestroyed(TControl* control) {
  if (capture_ == control) SetCaptureControl(nullptr);
  if (mouseControl_ == control) mouseControl_ = nullptr;
  if (hintControl_ == control) {
    HideHint();
    hintControl_ = nullptr;
    hintState_ = HintState::None;
  }
  if (lastPress_ && lastPress_->Target == control) lastPress_.reset();
}
