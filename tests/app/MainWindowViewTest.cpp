// The view operations of the timer logic reach the real controls of the main window.
#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/os/Timer.h"
#include "tests/app/MainWindowTest.h"

namespace {

// Create runs in the constructor, so each test body starts with a form that is built but not
// shown. Tests that only call the view operations need no more; the window pointer stays null
// until Show, so a test must call Show before it uses a mouse helper.
class MainWindowView : public MainWindowTest {
 protected:
  MainWindowView() { Create(); }
};

TEST_F(MainWindowView, LabelTextsAndShownStatesAreCaptionAndVisible) {
  // Pointers to members let one loop pair each ViewItem with the control it should reach, on
  // whichever form the current test has built.
  const std::pair<ViewItem, TFormField<TLabel> TMainForm::*> labels[] = {
      {ViewItem::Label1, &TMainForm::Label1}, {ViewItem::Label2, &TMainForm::Label2},
      {ViewItem::Label3, &TMainForm::Label3}, {ViewItem::Label4, &TMainForm::Label4},
      {ViewItem::Label5, &TMainForm::Label5}, {ViewItem::Label6, &TMainForm::Label6},
      {ViewItem::Label7, &TMainForm::Label7}, {ViewItem::Label8, &TMainForm::Label8},
  };
  for (const auto& [item, field] : labels) {
    TLabel* label = form->*field;
    form->SetText(item, "42");
    EXPECT_EQ(label->Caption(), "42") << label->Name();
    EXPECT_TRUE(label->Visible()) << label->Name() << ": setting the text leaves the shown state";
    form->SetShown(item, false);
    EXPECT_FALSE(label->Visible()) << label->Name();
    EXPECT_FALSE(form->GetShown(item)) << label->Name();
    // Text and shown state have to stay independent in both directions: a new text must not bring
    // a hidden label back.
    form->SetText(item, "7");
    EXPECT_FALSE(label->Visible()) << label->Name();
    // The caption is changed behind the view's back here, so GetText has to read the control
    // itself; a copy remembered from SetText would still say "7".
    label->SetCaption("-5");
    EXPECT_EQ(form->GetText(item), "-5") << label->Name();
    form->SetShown(item, true);
    EXPECT_TRUE(label->Visible()) << label->Name();
  }
}

TEST_F(MainWindowView, TileColoursAreThePanelsColour) {
  const std::pair<ViewItem, TFormField<TPanel> TMainForm::*> tiles[] = {{ViewItem::Panel2, &TMainForm::Panel2},
                                                              {ViewItem::Panel3, &TMainForm::Panel3},
                                                              {ViewItem::Panel4, &TMainForm::Panel4},
                                                              {ViewItem::Panel5, &TMainForm::Panel5}};
  for (const auto& [item, field] : tiles) {
    form->SetColor(item, kExpiredOrange);
    EXPECT_EQ((form->*field)->Color(), kExpiredOrange);
  }
  // The loop coloured the four panels and no label, so the colour a label reports can only have
  // come to it from a panel.
  EXPECT_EQ(form->Label1->Color(), kExpiredOrange) << "the labels follow their tile";
  EXPECT_EQ(form->Label7->Color(), kExpiredOrange);
}

TEST_F(MainWindowView, EditTextsAreTheirText) {
  const std::pair<ViewItem, TFormField<TXPEdit> TMainForm::*> edits[] = {
      {ViewItem::TimerMinEdit, &TMainForm::TimerMinEdit}, {ViewItem::TimerSecEdit, &TMainForm::TimerSecEdit},
      {ViewItem::XPEdit1, &TMainForm::XPEdit1},           {ViewItem::XPEdit2, &TMainForm::XPEdit2},
      {ViewItem::XPEdit3, &TMainForm::XPEdit3}};
  for (const auto& [item, field] : edits) {
    form->SetText(item, "abc");
    EXPECT_EQ((form->*field)->Text(), "abc");
    (form->*field)->SetText(" 07");
    // The blank and the leading zero come back as typed: these operations pass text through, and
    // turning it into a number is left to their callers.
    EXPECT_EQ(form->GetText(item), " 07");
  }
}

TEST_F(MainWindowView, TheCheckedStateIsTheCheckBoxs) {
  form->SetChecked(ViewItem::XPCheckBox1, false);
  EXPECT_FALSE(form->XPCheckBox1->Checked());
  form->XPCheckBox1->SetChecked(true);
  EXPECT_TRUE(form->GetChecked(ViewItem::XPCheckBox1));
}

TEST_F(MainWindowView, PositionPanelWidthAndTick) {
  // A negative position is off the left edge of the screen and is still taken as it is, without
  // clamping.
  form->SetLeft(-50);
  form->SetTop(20);
  EXPECT_EQ(form->Left(), -50);
  EXPECT_EQ(form->Top(), 20);
  EXPECT_EQ(form->GetLeft(), -50);
  EXPECT_EQ(form->GetTop(), 20);

  form->SetPanelWidth(448);
  EXPECT_EQ(form->XPPanel->Width(), 448);
  EXPECT_EQ(form->Width(), 448) << "the window follows its panel";
  // Only the width follows the panel; the height has to stay at 83.
  EXPECT_EQ(form->Height(), 83);
  form->SetPanelWidth(117);
  EXPECT_EQ(form->Width(), 117);

  form->SetTickEnabled(false);
  EXPECT_FALSE(form->MainTimer->Enabled());
  EXPECT_FALSE(form->GetTickEnabled());
  form->SetTickEnabled(true);
  EXPECT_TRUE(form->GetTickEnabled());
}

TEST_F(MainWindowView, AnItemWithoutSuchAStateIsAnError) {
  // Each call pairs an operation with an item of the wrong kind. The mismatch must raise an
  // Exception instead of being ignored, or a wrong item in the logic would go unnoticed.
  EXPECT_THROW(form->GetText(ViewItem::Panel2), Exception);
  EXPECT_THROW(form->SetShown(ViewItem::XPEdit1, false), Exception);
  EXPECT_THROW(form->SetColor(ViewItem::Label1, clWhite), Exception);
  EXPECT_THROW(form->GetChecked(ViewItem::XPEdit1), Exception);
}

// The logic drives the real window: a tile clicked with a short preset runs out to orange.
TEST_F(MainWindowView, ASlotRunsOutOnTheRealWindow) {
  // Click sends its mouse events to the window that Show stores, so the window has to be shown
  // first.
  Show();
  form->XPCheckBox1->SetChecked(false);
  form->TimerMinEdit->SetText("0");
  form->TimerSecEdit->SetText("2");
  Click(*form->SpeedButton1);
  EXPECT_TRUE(Running1);
  EXPECT_EQ(form->Label2->Caption(), "2");
  // The first tick takes the preset from 2 to 1; the two further seconds below carry it past zero,
  // where the slot stops and its tile turns orange.
  RunFor(1000);
  EXPECT_EQ(form->Label2->Caption(), "1");
  EXPECT_FALSE(form->Label1->Visible());
  EXPECT_TRUE(form->Label2->Visible());
  RunFor(2000);
  EXPECT_FALSE(Running1);
  EXPECT_EQ(form->Panel2->Color(), kExpiredOrange);
  EXPECT_FALSE(form->Label2->Visible());
  // Another tile keeps its blue, so the expiry has coloured the clicked slot's tile and not all
  // four.
  EXPECT_EQ(form->Panel4->Color(), kTileBlue);
}

}  // namespace
