// OnChange: one call for each change of the text, through the native window's notification
// when it exists and through the platform's text notice when not; none while the window is
// being made; the parent hears of the change first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CustomControl.h"
#include "tests/controls/XPEditFixture.h"

namespace {

// A box whose window, like some native ones, reports the text it is given while it is made.
class TNoisyEdit : public TXPEdit {
 public:
  using TXPEdit::TXPEdit;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override {
    TXPEdit::CreateWindowHandle(Params);
    const AnsiString text = Params.Caption + "!";
    Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(&text));
  }
};

// A parent that logs the change notices of its children.
class TChangeLog : public TCustomControl {
 public:
  TChangeLog(TComponent* owner, std::vector<std::string>& log) : TCustomControl(owner), log_(log) {}
  void WndProc(TMessage& m) override {
    if (m.Msg == CM_CHANGED) log_.push_back("CM_CHANGED");
    TCustomControl::WndProc(m);
  }

 private:
  std::vector<std::string>& log_;
};

using XPEditChange = XPEditFixture;

TEST_F(XPEditChange, TextGivenWhileTheWindowIsMadeIsNoChange) {
  auto* edit = new TNoisyEdit(&Form());
  edit->SetParent(&Form());
  edit->SetText("50");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  ShowForm();
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_EQ(edit->Text(), "50!");
  EXPECT_EQ(changes, 0);
  edit->SetText("51");
  EXPECT_EQ(changes, 1);
}

TEST_F(XPEditChange, TypedCharactersChangeOnceEach) {
  TXPEdit* edit = MakeEdit();
  ShowForm();
  ASSERT_TRUE(edit->Focused());
  changes_ = 0;
  Type("26");
  Backend().KeyDown(Form().Window(), VK_BACK);
  Idle();
  Backend().KeyDown(Form().Window(), VK_BACK);  // nothing left to delete after this one
  Backend().KeyDown(Form().Window(), VK_BACK);
  Idle();
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(changes_, 4);
}

TEST_F(XPEditChange, TheSameTextAgainIsNoChange) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("10");
  ShowForm();
  changes_ = 0;
  edit->SetText("10");
  EXPECT_EQ(changes_, 0);
}

TEST_F(XPEditChange, ANewMaskGivesTheTextToTheWindowAgainOnce) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("10");
  changes_ = 0;
  edit->SetPasswordChar('*');
  EXPECT_EQ(changes_, 0) << "without a window the mask is only stored";
  ShowForm();
  edit->SetPasswordChar('#');
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(edit->Text(), "10");
  edit->SetPasswordChar('#');
  EXPECT_EQ(changes_, 1);
}

TEST_F(XPEditChange, ClearEmptiesTheTextWithOneChange) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("3");
  changes_ = 0;
  edit->Clear();
  EXPECT_TRUE(edit->HandleAllocated()) << "Clear works on the window and makes it";
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(changes_, 1);
}

TEST_F(XPEditChange, TheParentHearsOfTheChangeBeforeOnChange) {
  std::vector<std::string> log;
  auto* parent = new TChangeLog(&Form(), log);
  parent->SetParent(&Form());
  parent->SetBounds(0, 0, 100, 50);
  TXPEdit* edit = MakeEdit(10, 10, parent);
  edit->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, edit);
    log.push_back("OnChange");
  };
  edit->SetText("1");
  ShowForm();
  edit->SetText("2");
  EXPECT_EQ(log, (std::vector<std::string>{"CM_CHANGED", "OnChange", "CM_CHANGED", "OnChange"}));
}

TEST_F(XPEditChange, AHandlerMayFreeTheBox) {
  TXPEdit* edit = MakeEdit();
  ShowForm();
  edit->OnChange = [edit](TObject*) { delete edit; };
  Type("1");
  EXPECT_EQ(Form().ControlCount(), 0);
}

}  // namespace
