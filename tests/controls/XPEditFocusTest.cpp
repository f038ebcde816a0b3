// Focus: arriving by the keyboard (Tab) or by the program selects the whole text; arriving by a
// left-button press leaves the caret where the press put it.
#include <gtest/gtest.h>

#include "tests/controls/XPEditFixture.h"

namespace {

class XPEditFocus : public XPEditFixture {
 protected:
  XPEditFocus() {
    first = MakeEdit(10, 10);
    second = MakeEdit(80, 10);
    first->SetText("10");
    second->SetText("2600");
    ShowForm();
  }
  TXPEdit* first = nullptr;
  TXPEdit* second = nullptr;
};

TEST_F(XPEditFocus, TabSelectsTheWholeText) {
  ASSERT_TRUE(first->Focused());
  Backend().KeyDown(Form().Window(), VK_TAB);
  Idle();
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->GetSelStart(), 0);
  EXPECT_EQ(second->GetSelLength(), 4);
  Type("5");
  EXPECT_EQ(second->Text(), "5");
}

TEST_F(XPEditFocus, SetFocusSelectsTheWholeText) {
  second->SetFocus();
  EXPECT_EQ(second->GetSelText(), "2600");
}

TEST_F(XPEditFocus, APressPutsTheCaretWhereItIsAndSelectsNothing) {
  // 14 pixels into "2600", which is about 24 wide: the caret goes between two of its digits.
  TPoint press{second->Left() + 4 + 14, second->Top() + 10};
  Press(press);
  Release(press);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->GetSelLength(), 0);
  EXPECT_GT(second->GetSelStart(), 0);
  EXPECT_LT(second->GetSelStart(), 4);
  Type("9");
  EXPECT_EQ(second->Text().size(), 5u);
  EXPECT_EQ(second->Text().find('9'), static_cast<std::size_t>(second->GetSelStart() - 1));
}

}  // namespace
