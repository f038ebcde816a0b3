// The main window: the four countdown tiles, the three small buttons and the settings area,
// built from its form description, with the view operations of the timer logic bound to them.
#pragma once

#include "app/TimerForm.h"
#include "app/TimerHandlers.h"
#include "platform/Form.h"

class TLabel;
class TPanel;
class TSelButton;
class TSpeedButton;
class TTimer;
class TXPCheckBox;
class TXPEdit;
class TXPPanel;

class TMainForm : public TForm, public TimerForm, public TimerHandlers {
 public:
  // Builds every control from the form description "TMainForm"; the form owns them all.
  explicit TMainForm(TComponent* AOwner);

  // The controls, in the order of the window's published fields.
  TTimer* MainTimer = nullptr;
  TXPPanel* XPPanel = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TPanel* Panel4 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSelButton* SelButton1 = nullptr;
  TSelButton* SetupButton = nullptr;
  TSelButton* PauseButton = nullptr;
  TXPEdit* TimerMinEdit = nullptr;
  TXPEdit* TimerSecEdit = nullptr;
  TLabel* Label18 = nullptr;
  TLabel* Label19 = nullptr;
  TLabel* Label20 = nullptr;
  TPanel* Panel6 = nullptr;
  TPanel* Panel7 = nullptr;
  TLabel* Label21 = nullptr;
  TXPEdit* XPEdit1 = nullptr;
  TLabel* Label22 = nullptr;
  TXPEdit* XPEdit2 = nullptr;
  TLabel* Label23 = nullptr;
  TXPEdit* XPEdit3 = nullptr;
  TLabel* Label24 = nullptr;
  TXPCheckBox* XPCheckBox1 = nullptr;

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

  // The view operations hide the control's own setters of these names.
  using TForm::SetColor;
  using TForm::SetText;

 private:
  void FindControls();
  TLabel* LabelOf(ViewItem item) const;
  TXPEdit* EditOf(ViewItem item) const;
  TControl* TextControl(ViewItem item) const;
};
