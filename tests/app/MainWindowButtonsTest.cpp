// The settings button switches between the compact and the expanded view; the pause button
// stops the tick and shows it; the close button closes through the save.
#include <filesystem>

#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "platform/ui/HintWindow.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"
#include "tests/app/MainWindowTest.h"

namespace {

// Each test starts with a window already created and shown, then drives it by clicks, mouse moves
// and simulated time and reads the result from the controls. ExpectCompact and ExpectExpanded
// describe the two views. Each checks panel, form, backend window, close button and settings
// button together, so a switch that updates only some of them fails.
class MainWindowButtons : public MainWindowTest {
 protected:
  MainWindowButtons() { CreateAndShow(); }

  void ExpectCompact() {
    EXPECT_EQ(form->XPPanel->Width(), 117);
    // Left and top stay at 189 and 170 in both views. Here the right edge is 189 + 117 = 306 and
    // the bottom 170 + 83 = 253.
    EXPECT_EQ(form->BoundsRect(), (TRect{189, 170, 189 + 117, 170 + 83}));
    EXPECT_EQ(window->Bounds(), form->BoundsRect());
    EXPECT_EQ(form->SelButton1->Left(), 99);
    EXPECT_EQ(form->SetupButton->Color(), kTileBlue);
    EXPECT_EQ(form->SetupButton->Font().Color(), clWhite);
    EXPECT_EQ(form->SetupButton->ColorOver(), kTileBlue);
  }
  void ExpectExpanded() {
    EXPECT_EQ(form->XPPanel->Width(), 448);
    EXPECT_EQ(form->BoundsRect(), (TRect{189, 170, 189 + 448, 170 + 83})) << "it grows at its right edge";
    EXPECT_EQ(window->Bounds(), form->BoundsRect());
    // The panel grows by 331 pixels but the button moves by 330 (99 to 429), so this position
    // can't be derived from the width.
    EXPECT_EQ(form->SelButton1->Left(), 429);
    EXPECT_EQ(form->SetupButton->Color(), clWhite);
    EXPECT_EQ(form->SetupButton->Font().Color(), clBlack);
    // Only the resting colours swap with the view; the hover colour is the same in both.
    EXPECT_EQ(form->SetupButton->ColorOver(), kTileBlue);
  }
};

TEST_F(MainWindowButtons, TheSettingsButtonSwitchesViewsBackAndForth) {
  ExpectCompact();
  Click(*form->SetupButton);
  ExpectExpanded();
  Click(*form->SetupButton);
  ExpectCompact();
  // The second round fails if the first return left some state behind.
  Click(*form->SetupButton);
  ExpectExpanded();
}

TEST_F(MainWindowButtons, SwitchingViewsLeavesSlotsAndSettingsAlone) {
  form->TimerMinEdit->SetText("0");
  form->TimerSecEdit->SetText("30");
  Click(*form->SpeedButton4);
  RunFor(1000);
  Click(*form->SetupButton);
  EXPECT_TRUE(Running4);
  RunFor(1000);
  // One tick before the switch and one after it take 30 to 28, so the switch neither stops nor
  // restarts the countdown.
  EXPECT_EQ(form->Label7->Caption(), "28");
  EXPECT_TRUE(form->MainTimer->Enabled());
  EXPECT_FALSE(std::filesystem::exists(directory.File("Zorvik.ini"))) << "nothing is saved by the switch";
}

TEST_F(MainWindowButtons, PauseStopsTheTickAndShowsItOnTheButton) {
  form->TimerMinEdit->SetText("0");
  form->TimerSecEdit->SetText("30");
  Click(*form->SpeedButton1);
  RunFor(1000);
  // An ASSERT, because the later "29" proves a standstill only if the slot was really counting.
  ASSERT_EQ(form->Label2->Caption(), "29");

  Click(*form->PauseButton);
  EXPECT_FALSE(form->MainTimer->Enabled());
  EXPECT_EQ(form->PauseButton->Color(), clWhite);
  EXPECT_EQ(form->PauseButton->ColorOver(), clWhite);
  EXPECT_EQ(form->PauseButton->Font().Color(), clBlack);
  // A tick that kept running would bring the label to 24.
  RunFor(5000);
  EXPECT_EQ(form->Label2->Caption(), "29") << "all slots stand still";

  Click(*form->PauseButton);
  EXPECT_TRUE(form->MainTimer->Enabled());
  EXPECT_EQ(form->PauseButton->Color(), kTileBlue);
  EXPECT_EQ(form->PauseButton->ColorOver(), kTileBlue);
  EXPECT_EQ(form->PauseButton->Font().Color(), clWhite);
  RunFor(999);
  EXPECT_EQ(form->Label2->Caption(), "29") << "the first tick comes a full second after the resume";
  RunFor(1);
  EXPECT_EQ(form->Label2->Caption(), "28");
}

TEST_F(MainWindowButtons, OnlyTheThreeButtonsShowHints) {
  const std::pair<TControl*, const char*> buttons[] = {
      {form->SelButton1, "Закрыть"}, {form->SetupButton, "Настройки"}, {form->PauseButton, "Пауза"}};
  for (const auto& [button, hint] : buttons) {
    app.Backend().MouseMove(window, At(*button).X, At(*button).Y);
    RunFor(1000);
    // Stops here on null, since the next lines dereference the hint window.
    ASSERT_NE(app.App().HintWindow(), nullptr) << button->Name();
    EXPECT_TRUE(app.App().HintWindow()->Showing()) << button->Name();
    EXPECT_EQ(app.App().HintWindow()->Caption(), Utf8ToAnsi(hint)) << button->Name();
    // x = 82 lies between the tiles, which end at 79, and the lower buttons, which start at 84.
    app.Backend().MouseMove(window, 82, 25);  // off the buttons
    RunFor(200);
  }
  // Most of the controls below lie right of the compact width of 117, so the view must be expanded
  // first.
  Click(*form->SetupButton);
  for (TControl* other : std::vector<TControl*>{form->XPPanel, form->SpeedButton1, form->Label19, form->XPEdit2,
                                                form->XPCheckBox1, form->Panel7}) {
    app.Backend().MouseMove(window, At(*other).X, At(*other).Y);
    RunFor(1000);
    // A hint window that doesn't exist and one that is hidden both count as no hint.
    EXPECT_FALSE(app.App().HintWindow() && app.App().HintWindow()->Showing()) << other->Name();
  }
}

}  // namespace
