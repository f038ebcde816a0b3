// Typed accelerator characters: the panel answers its own and passes the rest to its children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/XPPanel.h"
#include "platform/text/Text1251.h"
#include "tests/controls/FormFixture.h"

namespace {

// A windowed child that records the accelerator characters offered to it and answers none.
class Listener : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // The character is noted before the inherited handling runs, so it counts as offered whatever
  // the base class then does with the message.
  void WndProc(TMessage& Message) override {
    if (Message.Msg == CM_DIALOGCHAR) offered.push_back(static_cast<char>(Message.WParam));
    TWinControl::WndProc(Message);
  }
  std::string offered;
};

struct Case {
  const char* Name;
  AnsiString Caption;
  AnsiString Typed;
  bool Answered;
};

class XPPanelAccelerator : public FormFixture, public ::testing::WithParamInterface<Case> {
 protected:
  XPPanelAccelerator() {
    panel = new TXPPanel(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(10, 10, 120, 60);
    child = new Listener(&Form());
    child->SetParent(panel);
    child->SetBounds(10, 10, 20, 20);
    // The three handlers share one counter, so a single check for 0 rules out a click, a hover and
    // a focus event together.
    panel->OnClick = [this](TObject*) { ++events; };
    panel->OnMouseEnter = [this](TObject*) { ++events; };
    panel->OnEnter = [this](TObject*) { ++events; };
    ShowForm();
    // Reset after the form is shown, so that nothing raised by showing it is counted against the
    // typed character.
    events = 0;
  }

  TXPPanel* panel = nullptr;
  Listener* child = nullptr;
  int events = 0;
};

TEST_P(XPPanelAccelerator, OwnAcceleratorIsAnsweredAndNothingElseHappens) {
  const Case c = GetParam();
  panel->SetCaption(c.Caption);
  TWinControl* focused = Form().ActiveControl();
  // Going through unsigned char keeps a character above 127, as in the Cyrillic cases, from being
  // sign-extended into a negative parameter where char is signed.
  const std::intptr_t result = Form().Perform(CM_DIALOGCHAR, static_cast<unsigned char>(c.Typed[0]));
  EXPECT_EQ(result, c.Answered ? 1 : 0);
  // An unanswered character must reach the child exactly once; a second offer would make the
  // string two characters long and fail here.
  EXPECT_EQ(child->offered, c.Answered ? "" : c.Typed);
  EXPECT_EQ(Form().ActiveControl(), focused);
  EXPECT_EQ(events, 0);
}

// In "&Start &Pause" the last single ampersand decides, so p is answered and s is not. In
// "&&&Quit" the first two ampersands form a literal one and the third marks Q. Latin letters match
// in either case, the Cyrillic one only as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPPanelAccelerator,
    ::testing::Values(Case{"LowerCaseOfAccelerator", "&Go", "g", true}, Case{"UpperCaseOfAccelerator", "&Go", "G", true},
                      Case{"OtherLetter", "&Go", "o", false}, Case{"NoAccelerator", "Go", "g", false},
                      Case{"EmptyCaption", "", "g", false}, Case{"DoubledAmpersandIsNoAcceleratorA", "A&&B", "a", false},
                      Case{"DoubledAmpersandIsNoAcceleratorB", "A&&B", "b", false},
                      Case{"DoubledAmpersandIsNoAcceleratorAmp", "A&&B", "&", false},
                      Case{"LastAcceleratorCounts", "&Start &Pause", "p", true},
                      Case{"EarlierAcceleratorDoesNot", "&Start &Pause", "s", false},
                      Case{"AfterDoubledAmpersand", "&&&Quit", "q", true}, Case{"Digit", "Slot &1", "1", true},
                      Case{"CyrillicExactly", Utf8ToAnsi("&Пауза"), Utf8ToAnsi("П"), true},
                      Case{"CyrillicOtherCase", Utf8ToAnsi("&Пауза"), Utf8ToAnsi("п"), false},
                      Case{"TrailingAmpersand", "Go&", "&", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(XPPanelAccelerator, TypedAcceleratorReachesThePanelThroughTheForm) {
  panel->SetCaption("&Go");
  Type("g");
  EXPECT_EQ(child->offered, "");
  Type("x");
  // The child's record is not cleared between the two keys, so "x" alone also shows that g never
  // arrived late.
  EXPECT_EQ(child->offered, "x");
  EXPECT_EQ(events, 0);
}

}  // namespace
