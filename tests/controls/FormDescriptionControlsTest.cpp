// The panel and the buttons read from the main window's description: every stored property
// reaches the class's own setter, and the stored caption replaces the name.
#include <gtest/gtest.h>

#include "platform/text/Text1251.h"
#include "tests/app/MainWindowButtons.h"

namespace {

// Reads the description into a fresh form for each test. The panel is looked up only after that
// and stays null if it is missing or of another class, so tests assert it before use.
class MainWindowDescription : public ::testing::Test {
 protected:
  MainWindowDescription() {
    form = new TButtonsForm(&app.App());
    ReadMainWindowButtons(*form);
    panel = dynamic_cast<TXPPanel*>(form->FindComponent("XPPanel"));
  }
  // Null both for an unknown name and for a component of another class.
  TSelButton* Button(const char* name) { return dynamic_cast<TSelButton*>(form->FindComponent(name)); }

  HeadlessApp app;
  TButtonsForm* form = nullptr;
  TXPPanel* panel = nullptr;
};

TEST_F(MainWindowDescription, PanelHasTheMainWindowsSettingsAndNoCaption) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(panel->BoundsRect(), (TRect{0, 0, 117, 83}));
  EXPECT_EQ(panel->BorderColor(), clBlack);
  EXPECT_EQ(panel->BorderWidth(), 3);
  EXPECT_EQ(panel->CaptionOffset(), 1);
  EXPECT_EQ(panel->CornersOffset(), 1);
  EXPECT_EQ(panel->CaptionAlignment(), caCenter);
  EXPECT_EQ(panel->Color(), clSkyBlue);
  EXPECT_EQ(panel->Font().Name(), "MS Sans Serif");
  // A negative height is the Windows convention for character height without internal leading.
  EXPECT_EQ(panel->Font().Height(), -11);
  // As a TColor this is 0xD05300: red 0, green 83, blue 208.
  EXPECT_EQ(panel->Font().Color(), 13652736);
  EXPECT_EQ(panel->Caption(), "");
  ASSERT_TRUE(panel->OnMouseDown);
  // Called directly, without input, to show that the stored handler name was bound to the form's
  // method. The form logs the handler and its sender.
  panel->OnMouseDown(panel, mbLeft, 0, 1, 1);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"XPPanelMouseDown(XPPanel)"}));
}

// Holds only what differs between the buttons. The values they share stand in the test body.
struct Stored {
  const char* Name;
  TRect Bounds;
  const char* Caption;
  const char* FontName;
  int FontHeight;
  TFontStyles FontStyle;
  TColor FontColor;
  TColor ColorDown;
  const char* HintUtf8;
  const char* Handler;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class MainWindowButton : public MainWindowDescription, public ::testing::WithParamInterface<Stored> {};

TEST_P(MainWindowButton, StoredPropertiesReachTheButtonsOwnSetters) {
  const Stored s = GetParam();
  TSelButton* b = Button(s.Name);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Parent(), panel);
  EXPECT_EQ(b->BoundsRect(), s.Bounds);
  EXPECT_EQ(b->Caption(), s.Caption) << "the stored caption replaces the name";
  EXPECT_EQ(b->Color(), 15247987);
  // The cast picks the Color declared by TControl, which the button's own Color hides. The two are
  // separate values, and the description must reach the button's.
  EXPECT_NE(static_cast<TControl*>(b)->Color(), 15247987) << "the control's own colour is not the button's";
  EXPECT_EQ(b->ColorBorder(), clNavy);
  EXPECT_EQ(b->ColorOver(), 15247987);
  EXPECT_EQ(b->ColorOverCaption(), 16711686);
  EXPECT_EQ(b->ColorDown(), s.ColorDown);
  EXPECT_EQ(b->Alignment(), taCenter);
  EXPECT_EQ(b->BorderWidth(), 2);
  EXPECT_TRUE(b->Enabled());
  EXPECT_TRUE(b->ShowHint());
  EXPECT_FALSE(b->ParentShowHint());
  EXPECT_EQ(b->Hint(), Utf8ToAnsi(s.HintUtf8));
  EXPECT_EQ(b->Font().Name(), s.FontName);
  EXPECT_EQ(b->Font().Height(), s.FontHeight);
  EXPECT_EQ(b->Font().Style(), s.FontStyle);
  EXPECT_EQ(b->Font().Color(), s.FontColor);
  ASSERT_TRUE(b->OnClick);
  // The same split applies to OnClick: the handler sits in the button's own event while the one in
  // TControl stays empty.
  EXPECT_FALSE(static_cast<TControl*>(b)->OnClick);
  b->OnClick(b);
  // Exactly one call is expected, for example "PauseButtonClick(PauseButton)", so a handler bound
  // to the wrong button or run twice fails.
  EXPECT_EQ(form->calls, (std::vector<std::string>{std::string(s.Handler) + "(" + s.Name + ")"}));
}

// Each button becomes a test of its own, named after its component, so a failure says which one it
// was.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MainWindowButton,
    ::testing::Values(Stored{"SelButton1", {99, 4, 113, 18}, " ", "Arial", -1, 0, clGray, clWhite, "Закрыть",
                             "SelButton1Click"},
                      Stored{"SetupButton", {84, 32, 113, 53}, "1", "Wingdings 3", -24, 0, clWhite, clSkyBlue,
                             "Настройки", "SetupButtonClick"},
                      Stored{"PauseButton", {84, 56, 113, 78}, "II", "Arial", -16, fsBold, clWhite, clSkyBlue, "Пауза",
                             "PauseButtonClick"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
