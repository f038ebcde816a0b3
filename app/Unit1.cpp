#include "app/Unit1.h"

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

namespace {

constexpr int kCloseLeftCompact = 99;
constexpr int kCloseLeftExpanded = 429;
// Move, plus the caption hit-test code: the window follows the pointer as if its caption bar
// were dragged.
constexpr unsigned kMoveByCaption = SC_MOVE + HTCAPTION;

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

  ReadForm(*this, ParseFormDescription(FormResourceText("TMainForm")), classes, handlers);
  fields_.Bind(*this, "The form description of the main window has no ");
}

// The compact view shows the tiles and the three buttons; the expanded one the settings too.
void TMainForm::SetupButtonClick(TObject*) {
  if (XPPanel->Width() > kCompactWidth) {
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
}

void TMainForm::SelButton1Click(TObject*) { Close(); }

void TMainForm::XPPanelMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  ReleaseCapture();
  Perform(WM_SYSCOMMAND, kMoveByCaption, 0);
}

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
  switch (item) {
    case ViewItem::Panel2: Panel2->SetColor(color); return;
    case ViewItem::Panel3: Panel3->SetColor(color); return;
    case ViewItem::Panel4: Panel4->SetColor(color); return;
    case ViewItem::Panel5: Panel5->SetColor(color); return;
    default: throw EInvalidOperation("The view item has no colour");
  }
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

void TMainForm::SetTickEnabled(bool enabled) { MainTimer->SetEnabled(enabled); }

void TMainForm::UpdatePauseLook() {
  const bool running = MainTimer->Enabled();
  PauseButton->SetColor(running ? kRunningBlue : clWhite);
  PauseButton->SetColorOver(running ? kRunningBlue : clWhite);
  PauseButton->Font().SetColor(running ? clWhite : clBlack);
}
