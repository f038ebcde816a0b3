// The main window: the four countdown tiles, the three small buttons and the settings area,
// built from its form description, with the view operations of the timer logic bound to them.
#pragma once

#include <cstdint>
#include <vector>

#include "app/SlotSpeech.h"
#include "app/TimerForm.h"
#include "app/TimerHandlers.h"
// Whole classes, not declarations: a field checks the class of its control by name.
#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/ui/Form.h"
#include "platform/forms/FormFields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/os/Timer.h"

class TMainForm : public TForm, public TimerForm, public TimerHandlers {
  // Listed first, so that it is there for the fields to name themselves in.
  FormFields fields_;

 public:
  // Builds every control from the form description "TMainForm"; the form owns them all.
  explicit TMainForm(TComponent* AOwner);

  // The controls, in the order of the window's published fields. Each names its control once,
  // here: adding a control takes its entry in the form description and one line below.
  TFormField<TTimer> MainTimer{fields_, "MainTimer"};
  TFormField<TXPPanel> XPPanel{fields_, "XPPanel"};
  TFormField<TPanel> Panel2{fields_, "Panel2"};
  TFormField<TLabel> Label1{fields_, "Label1"};
  TFormField<TLabel> Label2{fields_, "Label2"};
  TFormField<TSpeedButton> SpeedButton1{fields_, "SpeedButton1"};
  TFormField<TPanel> Panel3{fields_, "Panel3"};
  TFormField<TLabel> Label5{fields_, "Label5"};
  TFormField<TLabel> Label6{fields_, "Label6"};
  TFormField<TPanel> Panel4{fields_, "Panel4"};
  TFormField<TLabel> Label3{fields_, "Label3"};
  TFormField<TLabel> Label4{fields_, "Label4"};
  TFormField<TPanel> Panel5{fields_, "Panel5"};
  TFormField<TLabel> Label7{fields_, "Label7"};
  TFormField<TLabel> Label8{fields_, "Label8"};
  TFormField<TSpeedButton> SpeedButton3{fields_, "SpeedButton3"};
  TFormField<TSpeedButton> SpeedButton2{fields_, "SpeedButton2"};
  TFormField<TSpeedButton> SpeedButton4{fields_, "SpeedButton4"};
  TFormField<TSelButton> SelButton1{fields_, "SelButton1"};
  TFormField<TSelButton> SetupButton{fields_, "SetupButton"};
  TFormField<TSelButton> PauseButton{fields_, "PauseButton"};
  TFormField<TXPEdit> TimerMinEdit{fields_, "TimerMinEdit"};
  TFormField<TXPEdit> TimerSecEdit{fields_, "TimerSecEdit"};
  TFormField<TLabel> Label18{fields_, "Label18"};
  TFormField<TLabel> Label19{fields_, "Label19"};
  TFormField<TLabel> Label20{fields_, "Label20"};
  TFormField<TPanel> Panel6{fields_, "Panel6"};
  TFormField<TPanel> Panel7{fields_, "Panel7"};
  TFormField<TLabel> Label21{fields_, "Label21"};
  TFormField<TXPEdit> XPEdit1{fields_, "XPEdit1"};
  TFormField<TLabel> Label22{fields_, "Label22"};
  TFormField<TXPEdit> XPEdit2{fields_, "XPEdit2"};
  TFormField<TLabel> Label23{fields_, "Label23"};
  TFormField<TXPEdit> XPEdit3{fields_, "XPEdit3"};
  TFormField<TLabel> Label24{fields_, "Label24"};
  TFormField<TXPCheckBox> XPCheckBox1{fields_, "XPCheckBox1"};

  // Handlers of this window; the slot, tick, pause, create and close handlers are TimerHandlers'.
  void SetupButtonClick(TObject* Sender);
  void SelButton1Click(TObject* Sender);
  void XPPanelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // View operations.
  AnsiString GetText(ViewItem item) const override;
  void SetText(ViewItem item, const AnsiString& text) override;
  bool GetShown(ViewItem item) const override;
  void SetShown(ViewItem item, bool shown) override;
  void SetColor(ViewItem item, TColor color) override;
  bool GetChecked(ViewItem item) const override;
  void SetChecked(ViewItem item, bool checked) override;
  int GetLeft() const override { return Left(); }
  int GetTop() const override { return Top(); }
  void SetLeft(int left) override { TForm::SetLeft(left); }
  void SetTop(int top) override { TForm::SetTop(top); }
  void SetPanelWidth(int width) override;
  bool GetTickEnabled() const override;
  void SetTickEnabled(bool enabled) override;
  void UpdatePauseLook() override;
  void SlotToggled(int slot) override;
  void SlotRanOut(int slot) override;

  // The window's keys: Ctrl+1 to Ctrl+4 start or stop a tile, Ctrl+P pauses, Ctrl+S shows or
  // hides the settings, Ctrl+W closes (and saves, as the close button does).
  bool IsShortCut(std::uint16_t Key, TShiftState Shift) override;

  // Accessibility: the tiles, the three buttons, the settings' boxes by their captions.
  bool DescribeControl(const TControl& control, AccessNode& node) const override;
  void OrderAccessChildren(const TControl& parent, std::vector<TControl*>& children) const override;
  AnsiString AccessAlert() const override;

  // The view operations hide the control's own setters of these names.
  using TForm::SetColor;
  using TForm::SetText;

 private:
  TLabel* LabelOf(ViewItem item) const;
  TXPEdit* EditOf(ViewItem item) const;
  TControl* TextControl(ViewItem item) const;
  // The tile of a slot (1 to 4): its button, which covers it; and the slot of a tile's button, 0 for none.
  TSpeedButton* TileOf(int slot) const;
  int SlotOf(const TControl& control) const;
  SlotState StateOf(int slot) const;
  bool Expanded() const;
};
