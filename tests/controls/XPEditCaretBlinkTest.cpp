// The caret blinks only where it can be seen: a focused edit box that its parent clips out of
// sight, as the compact main window clips its settings area, lets the loop sleep until the next
// real deadline, and blinks again once it is shown.
#include <gtest/gtest.h>

#include <vector>

#include "controls/XPEdit.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextEntry.h"
#include "platform/os/Timer.h"
#include "tests/controls/FormFixture.h"

namespace {

class XPEditCaretBlink : public FormFixture {
 protected:
  XPEditCaretBlink() {
    panel = new TPanel(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(0, 0, 60, 100);
    edit = new TXPEdit(&Form());
    edit->SetParent(panel);
    edit->SetBounds(80, 10, 50, 19);
    edit->SetText("10");
  }

  // The pixels of the edit box on the screen.
  std::vector<std::uint32_t> Shown() {
    std::vector<std::uint32_t> pixels;
    for (int y = edit->Top(); y < edit->Top() + edit->Height(); ++y)
      for (int x = edit->Left(); x < edit->Left() + edit->Width(); ++x) pixels.push_back(ScreenPixel(x, y));
    return pixels;
  }

  TPanel* panel = nullptr;
  TXPEdit* edit = nullptr;
};

TEST_F(XPEditCaretBlink, RestsWhileClippedOutOfSightAndBlinksOnceShown) {
  ShowForm();
  edit->SetFocus();
  Idle();
  Application->RunFor(2 * TextEntry::CaretBlinkMs + 10);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(TTimer::EarliestDeadline(), -1) << "a timer still runs for a caret that nobody sees";

  panel->SetWidth(150);
  Idle();
  EXPECT_GE(TTimer::EarliestDeadline(), 0) << "the shown caret does not blink";
  std::vector<std::uint32_t> on = Shown();
  Application->RunFor(TextEntry::CaretBlinkMs);
  EXPECT_NE(Shown(), on) << "the caret did not go off";
  Application->RunFor(TextEntry::CaretBlinkMs);
  EXPECT_EQ(Shown(), on) << "the caret did not come back";
}

}  // namespace
