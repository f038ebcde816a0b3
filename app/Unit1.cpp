/*
 * Builds the window from its form description and stands between the controls and the timer logic.
 * The constructor registers the control classes, ties handler names to methods, reads the form and
 * then binds the fields that the other methods use. Clicks, ticks and shortcuts go to the slot
 * functions, which come back through the view operations to change the controls and raise
 * accessibility events. A slot's state is not stored in the window: it is worked out from the
 * Running flags and the tile colours.
 */
#include "app/Unit1.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/CountdownSlots.h"
#include "app/MainWindowLook.h"
#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/forms/FormReader.h"
#include "platform/widgets/Label.h"
#include "platform/os/Messages.h"
#include "platform/ui/Control.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/os/Timer.h"
#include "platform/text/IntText.h"

namespace {

// Left of the close button in each view, 18 pixels short of the compact width 117 and 19 short of
// the expanded 448; a change to either width needs a new value here.
constexpr int kCloseLeftCompact = 99;
constexpr int kCloseLeftExpanded = 429;
// Move, plus the caption hit-test code: the window follows the pointer as if its caption bar
// were dragged.
constexpr unsigned kMoveByCaption = SC_MOVE + HTCAPTION;

// Keys are compared as key codes, not characters: letters have the codes of their capitals, so 97
// is the 1 of the number pad and not a small a.
constexpr std::uint16_t kNumpad1 = 97;

// Where each kind of element sits in the reading order of the window: the tiles by number, the
// three buttons, then the settings from left to right; the rest keep their order after them.
const char* const kReadingOrder[] = {
    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SetupButton", "PauseButton",
    "SelButton1",   "XPCheckBox1",  "XPEdit1",      "XPEdit2",      "XPEdit3",     "Label18",
    "TimerMinEdit", "TimerSecEdit",
};

// Index of the control's name in kReadingOrder, 5 for PauseButton; a name that is not listed gets
// 14, one past the last, so all such controls tie.
std::size_t ReadingPlace(const TControl* control) {
  std::size_t place = 0;
  for (const char* name : kReadingOrder) {
    if (control->Name() == name) return place;
    ++place;
  }
  return place;
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  FormClasses classes;
  RegisterPlatformClasses(classes);
  RegisterXPPanel(classes);
  RegisterButtonComps(classes);
  RegisterXPEdit(classes);
  RegisterXPCheckBox(classes);
  classes.Class<TMainForm>("TMainForm", "TForm");

  FormHandlers handlers;
  handlers.Add("FormCreate", this, &TMainForm::FormCreate);
  handlers.Add("FormClose", this, &TMainForm::FormClose);
  handlers.Add("MainTimerTimer", this, &TMainForm::MainTimerTimer);
  handlers.Add("SpeedButton1Click", this, &TMainForm::SpeedButton1Click);
  handlers.Add("SpeedButton2Click", this, &TMainForm::SpeedButton2Click);
  handlers.Add("SpeedButton3Click", this, &TMainForm::SpeedButton3Click);
  handlers.Add("SpeedButton4Click", this, &TMainForm::SpeedButton4Click);
  handlers.Add("PauseButtonClick", this, &TMainForm::PauseButtonClick);
  handlers.Add("SetupButtonClick", this, &TMainForm::SetupButtonClick);
  handlers.Add("SelButton1Click", this, &TMainForm::SelButton1Click);
  handlers.Add("XPPanelMouseDown", this, &TMainForm::XPPanelMouseDown);

  // Classes and handlers have to be complete before the form is read, and the fields can be bound
  // only once its controls exist.
  ReadForm(*this, ParseFormDescription(FormResourceText("TMainForm")), classes, handlers);
  fields_.Bind(*this, "The form description of the main window has no ");
}

// The compact view shows the tiles and the three buttons; the expanded one the settings too.
void TMainForm::SetupButtonClick(TObject*) {
  // Taken before the width changes, to be compared with the focus of the tree afterwards.
  const AccessId focused = AccessListening() ? AccessTree().Focused() : kAccessNone;
  if (Expanded()) {
    XPPanel->SetWidth(kCompactWidth);
    SelButton1->SetLeft(kCloseLeftCompact);
    SetupButton->SetColor(kRunningBlue);
    SetupButton->Font().SetColor(clWhite);
  } else {
    XPPanel->SetWidth(kExpandedWidth);
    SelButton1->SetLeft(kCloseLeftExpanded);
    SetupButton->SetColor(clWhite);
    SetupButton->Font().SetColor(clBlack);
  }
  // Raised after the width is set, because DescribeControl reads the expanded state from the
  // width.
  RaiseAccess(*SetupButton, AccessEventKind::StateChanged, asExpanded);
  RaiseAccess(*this, AccessEventKind::ChildrenChanged);
  RaiseAccess(*this, AccessEventKind::BoundsChanged);
  // The focused box comes into sight with the settings, or goes with them and leaves the window.
  if (AccessListening() && AccessTree().Focused() != focused) {
    // The active control may be null or outside the tree; the window itself then reports the
    // focus.
    TWinControl* box = ActiveControl();
    RaiseAccess(box && AccessTree().InTree(*box) ? static_cast<const TControl&>(*box) : *this,
                AccessEventKind::FocusChanged);
  }
}

// No flag is kept: the panel's width is the state, so the compact width that LoadSettings sets
// makes this false as well.
bool TMainForm::Expanded() const { return XPPanel->Width() > kCompactWidth; }

void TMainForm::SelButton1Click(TObject*) { Close(); }

void TMainForm::XPPanelMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  // The press may have captured the mouse; the capture is given up first so that the system's move
  // loop can take the pointer.
  ReleaseCapture();
  Perform(WM_SYSCOMMAND, kMoveByCaption, 0);
}

// Null for an item that is not a label: TextControl then tries the edit boxes, while GetShown and
// SetShown throw.
TLabel* TMainForm::LabelOf(ViewItem item) const {
  switch (item) {
    case ViewItem::Label1: return Label1;
    case ViewItem::Label2: return Label2;
    case ViewItem::Label3: return Label3;
    case ViewItem::Label4: return Label4;
    case ViewItem::Label5: return Label5;
    case ViewItem::Label6: return Label6;
    case ViewItem::Label7: return Label7;
    case ViewItem::Label8: return Label8;
    default: return nullptr;
  }
}

TXPEdit* TMainForm::EditOf(ViewItem item) const {
  switch (item) {
    case ViewItem::TimerMinEdit: return TimerMinEdit;
    case ViewItem::TimerSecEdit: return TimerSecEdit;
    case ViewItem::XPEdit1: return XPEdit1;
    case ViewItem::XPEdit2: return XPEdit2;
    case ViewItem::XPEdit3: return XPEdit3;
    default: return nullptr;
  }
}

// A label's text is its Caption, an edit's its Text: one text of the control either way.
TControl* TMainForm::TextControl(ViewItem item) const {
  if (TControl* label = LabelOf(item)) return label;
  if (TControl* edit = EditOf(item)) return edit;
  // Reached for the four panels and the check box, which belong to neither lookup.
  throw EInvalidOperation("The view item has no text");
}

AnsiString TMainForm::GetText(ViewItem item) const { return TextControl(item)->Text(); }

void TMainForm::SetText(ViewItem item, const AnsiString& text) { TextControl(item)->SetText(text); }

bool TMainForm::GetShown(ViewItem item) const {
  TLabel* label = LabelOf(item);
  if (!label) throw EInvalidOperation("The view item has no shown state");
  return label->Visible();
}

void TMainForm::SetShown(ViewItem item, bool shown) {
  TLabel* label = LabelOf(item);
  if (!label) throw EInvalidOperation("The view item has no shown state");
  label->SetVisible(shown);
}

void TMainForm::SetColor(ViewItem item, TColor color) {
  TPanel* tile = nullptr;
  switch (item) {
    case ViewItem::Panel2: tile = Panel2; break;
    case ViewItem::Panel3: tile = Panel3; break;
    case ViewItem::Panel4: tile = Panel4; break;
    case ViewItem::Panel5: tile = Panel5; break;
    default: throw EInvalidOperation("The view item has no colour");
  }
  // The colour says whether a tile has run out, and so what the alert says.
  const AnsiString alert = AccessListening() ? AccessAlert() : AnsiString();
  // The old alert has to be taken before this line: AccessAlert reads the tile colours and would
  // afterwards give the new text already.
  tile->SetColor(color);
  RaiseAlertChange(alert);
}

bool TMainForm::GetChecked(ViewItem item) const {
  if (item != ViewItem::XPCheckBox1) throw EInvalidOperation("The view item has no checked state");
  return XPCheckBox1->Checked();
}

void TMainForm::SetChecked(ViewItem item, bool checked) {
  if (item != ViewItem::XPCheckBox1) throw EInvalidOperation("The view item has no checked state");
  XPCheckBox1->SetChecked(checked);
}

void TMainForm::SetPanelWidth(int width) { XPPanel->SetWidth(width); }

bool TMainForm::GetTickEnabled() const { return MainTimer->Enabled(); }

void TMainForm::SetTickEnabled(bool enabled) {
  // An unchanged value ends here, so that no event reports a change that did not happen.
  if (enabled == MainTimer->Enabled()) return;
  MainTimer->SetEnabled(enabled);
  // Raised after the timer is switched, because DescribeControl takes both the button's checked
  // state and the tiles' pause wording from the timer.
  RaiseAccess(*PauseButton, AccessEventKind::StateChanged, asChecked);
  // A running tile's value says whether it is paused.
  for (int slot = 1; slot <= 4; ++slot)
    if (StateOf(slot) == SlotState::Running) RaiseAccess(*TileOf(slot), AccessEventKind::ValueChanged);
}

// SetTickEnabled leaves the look alone, so TogglePause calls this after it; the button is blue
// while the tick runs and white while it is paused.
void TMainForm::UpdatePauseLook() {
  const bool running = MainTimer->Enabled();
  PauseButton->SetColor(running ? kRunningBlue : clWhite);
  PauseButton->SetColorOver(running ? kRunningBlue : clWhite);
  PauseButton->Font().SetColor(running ? clWhite : clBlack);
}

// ToggleSlot calls this last, when flag and label texts are set, so a value read in answer to the
// event is the new one.
void TMainForm::SlotToggled(int slot) { RaiseAccess(*TileOf(slot), AccessEventKind::ValueChanged); }

// TickSlots has by now turned the tile orange and cleared its flag, so StateOf gives RanOut. The
// call comes before SoundAlarm, which returns only when the whole pattern has played.
void TMainForm::SlotRanOut(int slot) {
  RaiseAccess(*TileOf(slot), AccessEventKind::ValueChanged);
  Announce(SlotRanOutText(slot));
}

TSpeedButton* TMainForm::TileOf(int slot) const {
  switch (slot) {
    case 1: return SpeedButton1;
    case 2: return SpeedButton2;
    case 3: return SpeedButton3;
    case 4: return SpeedButton4;
    default: throw EInvalidOperation("There is no such slot");
  }
}

int TMainForm::SlotOf(const TControl& control) const {
  // Compares addresses, not names; the 0 for no tile lets callers use the result as a condition.
  for (int slot = 1; slot <= 4; ++slot)
    if (&control == TileOf(slot)) return slot;
  return 0;
}

SlotState TMainForm::StateOf(int slot) const {
  static const bool* const kRunning[] = {&Running1, &Running2, &Running3, &Running4};
  // The flag goes before the colour. The number indexes the array before TileOf could reject it,
  // so slot must be 1 to 4.
  if (*kRunning[slot - 1]) return SlotState::Running;
  // Any colour but orange means stopped: a slot stopped by hand keeps its running blue, since
  // ToggleSlot recolours a tile only on starting it.
  return TileOf(slot)->Parent()->Color() == kRanOutOrange ? SlotState::RanOut : SlotState::Stopped;
}

// By the tiles' colours alone, which change first when a tile runs out or starts again.
AnsiString TMainForm::AccessAlert() const {
  AnsiString text;
  // With slots 1 and 3 run out, the text is their two sentences in slot order, joined by a full
  // stop and a space; with none it is empty.
  for (int slot = 1; slot <= 4; ++slot)
    if (TileOf(slot)->Parent()->Color() == kRanOutOrange) text += (text.empty() ? "" : ". ") + SlotRanOutText(slot);
  return text;
}

bool TMainForm::DescribeControl(const TControl& control, AccessNode& node) const {
  // The base class fills the node first and the cases below overwrite parts of it; false leaves
  // the control out.
  if (!TForm::DescribeControl(control, node)) return false;
  if (const int slot = SlotOf(control)) {
    // The labels of a tile are its value; the tile's button, which covers it, is the tile.
    const TLabel* minutes = slot == 1 ? Label1 : slot == 2 ? Label4 : slot == 3 ? Label6 : Label8;
    // The same pairs as kSlots in CountdownSlots.cpp, to be changed together with it: from slot 2
    // on, the minutes label has the higher number, Label4 before Label3.
    const TLabel* seconds = slot == 1 ? Label2 : slot == 2 ? Label3 : slot == 3 ? Label5 : Label7;
    node.Name = SlotName(slot);
    // Labels "04" and "00" of a running slot with the timer off give "4 мин, пауза".
    node.Value = SlotValue(StateOf(slot), minutes->Caption(), seconds->Caption(), !MainTimer->Enabled());
    node.Shortcut = "Ctrl+" + IntToStr(slot);
    return true;
  }
  if (&control == SetupButton) {
    node.Role = AccessRole::ToggleButton;
    node.States |= asExpandable | (Expanded() ? asExpanded : 0);
    node.Actions |= aaToggle;
    node.Shortcut = "Ctrl+S";
    return true;
  }
  if (&control == PauseButton) {
    node.Role = AccessRole::ToggleButton;
    // Checked means paused, the reverse of the timer's Enabled.
    node.States |= asCheckable | (MainTimer->Enabled() ? 0 : asChecked);
    node.Actions |= aaToggle;
    node.Shortcut = "Ctrl+P";
    return true;
  }
  if (&control == SelButton1) {
    node.Shortcut = "Ctrl+W";
    return true;
  }
  // A box and the switch are named by the label above or beside them, which is then not read
  // again; the heading over the two boxes of the preset stays.
  const std::pair<const TControl*, const TLabel*> kCaptions[] = {
      {TimerMinEdit, Label19}, {TimerSecEdit, Label20}, {XPEdit1, Label22},
      {XPEdit2, Label23},      {XPEdit3, Label24},      {XPCheckBox1, Label21},
  };
  // Each pair is matched from both sides: Label22 is left out, and XPEdit1 takes its caption as
  // the name.
  for (const auto& [named, label] : kCaptions) {
    if (&control == label) return false;
    if (&control == named) {
      node.Name = label->Caption();
      return true;
    }
  }
  // Of the labels still left, those that do not sit directly on XPPanel are dropped, such as a
  // tile's minutes and seconds, which its value already gives.
  if (control.Parent() != XPPanel && SlotOf(control) == 0 && dynamic_cast<const TLabel*>(&control)) return false;
  return true;
}

void TMainForm::OrderAccessChildren(const TControl& parent, std::vector<TControl*>& children) const {
  if (&parent != this) return;
  // The sort has to be stable, because unlisted controls all share place 14 and would otherwise
  // lose their order among themselves.
  std::stable_sort(children.begin(), children.end(),
                   [](const TControl* a, const TControl* b) { return ReadingPlace(a) < ReadingPlace(b); });
}

bool TMainForm::IsShortCut(std::uint16_t Key, TShiftState Shift) {
  // Ctrl alone: Ctrl+Alt is AltGr on many keyboards, and typed text.
  if ((Shift & (ssCtrl | ssAlt | ssShift)) != ssCtrl) return false;
  if ((Key >= '1' && Key <= '4') || (Key >= kNumpad1 && Key < kNumpad1 + 4)) {
    // Both rows of digits give the slot number: '3' is 51 - 48 = 3, and 3 on the number pad is 99
    // - 97 + 1 = 3.
    ToggleSlot(Key >= kNumpad1 ? Key - kNumpad1 + 1 : Key - '0');
    return true;
  }
  switch (Key) {
    // The handlers ignore their sender, so a key does just what a click on the button does.
    case 'P': PauseButtonClick(this); return true;
    case 'S': SetupButtonClick(this); return true;
    case 'W': Close(); return true;
    default: return false;
  }
}
