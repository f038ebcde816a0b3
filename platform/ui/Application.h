// The application object: the forms, the message loop, the mouse (hover, capture, double
// clicks), hints, and the general error report for exceptions that leave event handlers.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Backend.h"
#include "platform/core/Component.h"
#include "platform/graphics/Icon.h"

class TControl;
class TForm;
class THintWindow;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
 public:
  // Becomes the global Application until it is freed.
  TApplication();
  ~TApplication() override;

  // Loads the program's icon from the resource MAINICON, when the module holds one.
  void Initialize();
  // The icon that every form's window shows.
  const TIcon& Icon() const { return icon_; }
  TIcon& Icon() { return icon_; }
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& value) { title_ = value; }

  // Creates a form owned by the application, sets the caller's reference to it, makes the
  // first one the main form, then raises its OnCreate:
  //   Application->CreateForm<TMainForm>(MainForm);
  template <class TFormClass, class TReference>
  void CreateForm(TReference*& Reference) {
    auto* form = new TFormClass(this);
    Reference = form;
    FormCreated(form);
  }
  TForm* MainForm() const { return mainForm_; }
  bool ShowMainForm() const { return showMainForm_; }
  void SetShowMainForm(bool value) { showMainForm_ = value; }

  // Shows the main form and runs the loop until Terminate (or, on a backend that can give no
  // more events, until nothing is left to wait for).
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // The program's exit status: 0, or 1 when the save at a system's request to end failed.
  int ExitCode() const { return exitCode_; }
  // Runs the loop for a form shown modally (TForm::ShowModal) until it has a ModalResult, is
  // hidden or freed, or the application ends. Keys go to the form wherever they arrive; the
  // other forms get no pointer input and no close request meanwhile.
  void RunModal(TForm& form);
  TForm* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  // Handles the pending events and the due timers and does the idle work, without waiting.
  void ProcessMessages();
  // Runs the loop until the backend's clock reaches timeMs (or Terminate): with the headless
  // backend's fake clock, time passes without sleeping.
  void RunUntil(std::int64_t timeMs);
  void RunFor(std::int64_t ms);

  // The general error report for the exception being handled (call it inside a catch): a
  // message box with the exception's message, the title as caption and an error icon.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception& E);
  int MessageBox(const AnsiString& Text, const AnsiString& Caption, unsigned Flags = MB_OK);
  TExceptionEvent OnException;

  // Hints: shown for a control (or its nearest parent) whose ShowHint is on, after HintPause
  // with the pointer on it; hidden after HintHidePause, on a press or key, or when it leaves.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  int HintPause() const { return hintPause_; }
  void SetHintPause(int ms) { hintPause_ = ms; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms) { hintHidePause_ = ms; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int ms) { hintShortPause_ = ms; }
  void CancelHint();
  THintWindow* HintWindow() const { return hintWindow_.get(); }

  // Mouse state.
  TControl* CaptureControl() const { return capture_; }
  void SetCaptureControl(TControl* control);
  // The control under the pointer as of the last idle time.
  TControl* MouseControl() const { return mouseControl_; }
  TControl* ControlAtScreen(TPoint screen, bool allowDisabled) const;

  // Bookkeeping, called by forms and controls.
  const std::vector<TForm*>& Forms() const { return forms_; }
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  void FormShown(TForm* form);
  void FormHidden(TForm* form);
  void ReleaseForm(TForm* form);
  void ControlDestroyed(TControl* control);
  void ControlDetached(TControl* control) { ControlDestroyed(control); }

 private:
  enum class HintState { None, Pending, Shown, Done };
  struct PressRecord {
    TControl* Target = nullptr;
    TMouseButton Button = mbLeft;
  };

  void FormCreated(TForm* form);
  // Runs until untilMs (negative: no end), Terminate, or `done` says so.
  void Loop(std::int64_t untilMs, const std::function<bool()>& done = {});
  void DrainEvents(const std::function<bool()>& done = {});
  void FireTimers();
  void DoIdle();
  void PaintForms();
  std::int64_t ServeDue();
  std::int64_t NextDeadline() const;
  void Dispatch(const InputEvent& event);
  void EndOnRequest();
  void ReportToConsole(const AnsiString& message);
  void DispatchEvent(const InputEvent& event);
  void MouseInput(TForm& form, const InputEvent& event);
  void KeyInput(TForm& form, const InputEvent& event);
  TForm* FormOfWindow(const NativeWindow* window) const;
  void DoMouseIdle();
  void ChangeMouseControl(TControl* target);
  void UpdateHint();
  void HideHint();
  void FlushPresents();

  AnsiString title_;
  TIcon icon_;
  TForm* mainForm_ = nullptr;
  bool showMainForm_ = true;
  bool terminated_ = false;
  int exitCode_ = 0;
  std::vector<TForm*> forms_;
  std::vector<TForm*> zOrder_;  // shown forms, topmost first
  std::vector<TForm*> releasing_;
  std::vector<TForm*> modal_;  // innermost last
  TApplication* previous_ = nullptr;

  TControl* capture_ = nullptr;
  TControl* mouseControl_ = nullptr;
  bool pointerInside_ = false;
  bool dropShortCutText_ = false;
  PointerShape pointerShape_ = PointerShape::Arrow;  // what the backend shows now
  TShiftState buttons_ = 0;
  std::unique_ptr<PressRecord> lastPress_;

  bool showHint_ = true;
  int hintPause_ = 500;
  int hintHidePause_ = 2500;
  int hintShortPause_ = 50;
  HintState hintState_ = HintState::None;
  TControl* hintControl_ = nullptr;
  std::int64_t hintDeadline_ = -1;
  std::unique_ptr<THintWindow> hintWindow_;
};

// The one application object (nullptr when none exists).
extern TApplication* Application;
