// The selection button's construction, its caption from the name, and what each property
// setter does: draw the normal look at once, or only store.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/XPPanel.h"
#include "platform/core/Exception.h"
#include "tests/controls/SelButtonFixture.h"

namespace {

// Checks what a button holds on creation, how its caption follows its name, and what writing each
// property does to the surface. Two tables of setters feed the parameterised tests: one kind draws
// the normal look at once, the other only stores. Both are tried while the hover look is showing,
// because a redraw then gives itself away by replacing it. Buttons without a parent show the same
// split, since drawing fails there and storing does not.
class SelButtonProperties : public SelButtonFixture {};

TEST_F(SelButtonProperties, CreationValues) {
  TSelButton fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 105);
  EXPECT_EQ(fresh.Height(), 20);
  EXPECT_EQ(fresh.Caption(), "");
  EXPECT_EQ(fresh.Color(), clBtnFace);
  // The same constant as a number: 0xFF00000F read as a signed 32-bit value, hence negative.
  EXPECT_EQ(fresh.Color(), -16777201);
  EXPECT_EQ(fresh.ColorBorder(), clGray);
  EXPECT_EQ(fresh.ColorOverCaption(), clBlack);
  EXPECT_EQ(fresh.ColorOver(), 10795396);
  EXPECT_EQ(fresh.ColorDown(), 10795396);
  EXPECT_EQ(fresh.Font().Name(), "Arial");
  EXPECT_EQ(fresh.Font().Color(), clGray);
  EXPECT_EQ(fresh.Font().Size(), 8);
  EXPECT_FALSE(fresh.ParentFont());
  EXPECT_TRUE(fresh.Enabled());
  EXPECT_TRUE(fresh.ShowHint());
  EXPECT_FALSE(fresh.ParentShowHint());
  EXPECT_EQ(fresh.Alignment(), taLeftJustify);
  EXPECT_EQ(fresh.BorderWidth(), 1);
  EXPECT_EQ(fresh.ControlStyle(), csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  EXPECT_FALSE(fresh.OnClick || fresh.OnMouseDown || fresh.OnMouseUp || fresh.OnMouseEnter || fresh.OnMouseLeave);
}

TEST_F(SelButtonProperties, PlacedOnAParentTheCaptionBecomesTheNameWithoutDrawing) {
  ShowForm();
  auto* other = new TSelButton(&Form());
  other->SetName("Named");
  other->SetBounds(10, 70, 60, 20);
  // A copy of the pixels, to be compared with the live surface after the parent is set.
  const TSurface before = Form().Surface();
  other->SetParent(&Form());
  EXPECT_EQ(other->Caption(), "Named");
  EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Width() * before.Height(), Form().Surface().Data()))
      << "placing draws nothing at once";
  Idle();
  EXPECT_EQ(SurfacePixel(11, 71), Px(clBtnFace)) << "the next paint cycle draws it";
}

TEST_F(SelButtonProperties, ButtonWithoutANameGetsAnEmptyCaption) {
  TSelButton unnamed(nullptr);
  unnamed.SetParent(&Form());
  unnamed.SetCaption("Text");
  // Setting the same parent again also resets the caption, so "Text" gives way to the empty name.
  unnamed.SetParent(&Form());
  EXPECT_EQ(unnamed.Caption(), "");
  // The button lives on the stack, so it is taken off the form before it goes out of scope.
  unnamed.SetParent(nullptr);
}

TEST_F(SelButtonProperties, StoredCaptionReplacesTheNameAndANewParentResetsIt) {
  EXPECT_EQ(button->Caption(), "II");
  auto* panel = new TXPPanel(&Form());
  panel->SetParent(&Form());
  button->SetParent(panel);
  EXPECT_EQ(button->Caption(), "Button");
  button->SetCaption("Again");
  // Only a real parent resets the caption; null leaves "Again" in place.
  button->SetParent(nullptr);
  EXPECT_EQ(button->Caption(), "Again") << "leaving the parent keeps the caption";
  // Renamed while it has no parent, so the caption can pick up the new name only from the placing
  // that follows.
  button->SetName("Renamed");
  button->SetParent(&Form());
  EXPECT_EQ(button->Caption(), "Renamed");
}

// One property: Write sets a fixed value and Stored tells whether the button now holds it.
struct DrawingSetter {
  const char* Name;
  std::function<void(TSelButton&)> Write;
  std::function<bool(const TSelButton&)> Stored;
};

// Each value differs both from the fixture's and from the one at creation, otherwise Stored would
// be true without any write.
const DrawingSetter kDrawingSetters[] = {
    {"Caption", [](TSelButton& b) { b.SetCaption("Go"); }, [](const TSelButton& b) { return b.Caption() == "Go"; }},
    {"Color", [](TSelButton& b) { b.SetColor(0x123456); }, [](const TSelButton& b) { return b.Color() == 0x123456; }},
    {"ColorBorder", [](TSelButton& b) { b.SetColorBorder(clBlack); },
     [](const TSelButton& b) { return b.ColorBorder() == clBlack; }},
    {"Alignment", [](TSelButton& b) { b.SetAlignment(taRightJustify); },
     [](const TSelButton& b) { return b.Alignment() == taRightJustify; }},
    {"BorderWidth", [](TSelButton& b) { b.SetBorderWidth(-7); }, [](const TSelButton& b) { return b.BorderWidth() == -7; }},
};

class SelButtonDrawingSetter : public SelButtonFixture, public ::testing::WithParamInterface<DrawingSetter> {};

TEST_P(SelButtonDrawingSetter, DrawsTheNormalLookAtOnceOutsideThePaintCycle) {
  ShowForm();
  MoveTo(Over());
  ASSERT_EQ(DrawnLook(), "hover");
  GetParam().Write(*button);
  EXPECT_TRUE(GetParam().Stored(*button));
  // Not compared with "normal", because the Color entry fills with a colour that the fixture
  // reports as "other".
  EXPECT_NE(DrawnLook(), "hover");
  EXPECT_FALSE(Form().HasPendingPaint()) << "drawn, not invalidated";
  Idle();
  EXPECT_NE(Look(), "hover") << "and presented";
}

TEST_P(SelButtonDrawingSetter, WritingTheValueItAlreadyHasDrawsAgain) {
  ShowForm();
  GetParam().Write(*button);
  // The hover look has to be drawn over the result of the first write, or the second one would
  // leave nothing to see.
  MoveTo(Over());
  ASSERT_EQ(DrawnLook(), "hover");
  GetParam().Write(*button);
  EXPECT_NE(DrawnLook(), "hover");
}

TEST_P(SelButtonDrawingSetter, WithoutAParentTheValueIsStoredAndTheDrawingFails) {
  TSelButton lonely(nullptr);
  // Named because the error message quotes the name.
  lonely.SetName("Lonely");
  try {
    GetParam().Write(lonely);
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Control 'Lonely' has no parent window");
  }
  // The value is stored before the drawing is tried, so it survives the exception.
  EXPECT_TRUE(GetParam().Stored(lonely));
}

INSTANTIATE_TEST_SUITE_P(EachProperty, SelButtonDrawingSetter, ::testing::ValuesIn(kDrawingSetters),
                         [](const auto& info) { return std::string(info.param.Name); });

// Has no Stored check: the test looks only at what a write must not do, which is draw, invalidate
// or throw.
struct StoringSetter {
  const char* Name;
  std::function<void(TSelButton&)> Write;
};

class SelButtonStoringSetter : public SelButtonFixture, public ::testing::WithParamInterface<StoringSetter> {};

TEST_P(SelButtonStoringSetter, OnlyStoresAndLeavesTheLookOnScreen) {
  ShowForm();
  MoveTo(Over());
  ASSERT_EQ(DrawnLook(), "hover");
  // Taken with the hover look showing. Even a new ColorOver must leave these pixels alone until
  // the look is next drawn.
  const TSurface before = Form().Surface();
  GetParam().Write(*button);
  EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Width() * before.Height(), Form().Surface().Data()));
  EXPECT_FALSE(Form().HasPendingPaint());
  // Without a parent nothing is drawn, so nothing fails.
  TSelButton lonely(nullptr);
  EXPECT_NO_THROW(GetParam().Write(lonely));
}

INSTANTIATE_TEST_SUITE_P(
    EachProperty, SelButtonStoringSetter,
    ::testing::Values(StoringSetter{"Enabled", [](TSelButton& b) { b.SetEnabled(false); }},
                      StoringSetter{"ColorOver", [](TSelButton& b) { b.SetColorOver(clBlack); }},
                      StoringSetter{"ColorOverCaption", [](TSelButton& b) { b.SetColorOverCaption(clBlack); }},
                      StoringSetter{"ColorDown", [](TSelButton& b) { b.SetColorDown(clBlack); }},
                      StoringSetter{"OnClick", [](TSelButton& b) { b.OnClick = [](TObject*) {}; }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelButtonProperties, StoredHoverAndPressColoursAreUsedNextTime) {
  ShowForm();
  // Written before the pointer arrives, so the first hover and the first press already use the new
  // colours.
  button->SetColorOver(0x0000C0);
  button->SetColorDown(0x00C000);
  MoveTo(Over());
  EXPECT_EQ(ScreenPixel(kLeft + 2, kTop + 2), Px(0x0000C0));
  Press(Over());
  EXPECT_EQ(ScreenPixel(kLeft + 2, kTop + 2), Px(0x00C000));
}

TEST_F(SelButtonProperties, FontChangeInvalidatesSoTheNormalLookReturnsAtTheNextPaintCycle) {
  ShowForm();
  MoveTo(Over());
  ASSERT_EQ(Look(), "hover");
  button->Font().SetColor(clBlack);
  // Unlike the setters that draw at once, the font leaves the surface as it was and only marks a
  // paint as pending. That cycle draws the normal look although the pointer is still over the
  // button.
  EXPECT_EQ(DrawnLook(), "hover");
  EXPECT_TRUE(Form().HasPendingPaint());
  Idle();
  EXPECT_EQ(Look(), "normal");
}

TEST_F(SelButtonProperties, ButtonsOwnMembersHideThePlatformControls) {
  // The same object seen as its base class. The button's Color, Caption, Enabled and OnClick are
  // separate members that hide the base's, so a write through one type does not show through the
  // other. Code that holds only a TControl reads the platform's values.
  TControl& control = *button;
  button->SetColor(0x112233);
  button->SetCaption("Own");
  button->SetEnabled(false);
  EXPECT_NE(control.Color(), 0x112233);
  EXPECT_NE(control.Caption(), "Own");
  EXPECT_TRUE(control.Enabled());
  EXPECT_FALSE(control.OnClick);
  button->OnClick = [](TObject*) {};
  EXPECT_FALSE(control.OnClick);
}

}  // namespace
