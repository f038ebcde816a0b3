// A picture for a person to look at: the main window's five edit boxes with their settings and
// texts on a sky-blue panel, the fourth focused with "60" selected (test-output/XPEditBoxes.png).
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/Panel.h"
#include "tests/controls/XPEditFixture.h"

namespace {

using XPEditPicture = XPEditFixture;

TEST_F(XPEditPicture, FiveBoxesOnTheSettingsPanel) {
  Form().SetBounds(300, 200, 310, 41);
  auto* panel = new TPanel(&Form());
  panel->SetParent(&Form());
  panel->SetBounds(0, 0, 310, 41);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clSkyBlue);
  const char* texts[] = {"10", "0", "3", "2600", "50"};
  std::vector<TXPEdit*> edits;
  for (int i = 0; i < 5; ++i) {
    edits.push_back(MakeEdit(10 + i * 60, 10, panel));
    edits.back()->SetText(texts[i]);
  }
  ShowForm();
  edits[3]->SetFocus();
  edits[3]->SetSelStart(1);
  edits[3]->SetSelLength(2);
  Idle();
  EXPECT_TRUE(WritePng(Form().Surface(), TestOutputPath("XPEditBoxes.png")));

  // What the picture must show: the panel around the boxes, three white rings, the fill inside,
  // dark text, and the selection of the focused box in the highlight colour.
  for (TXPEdit* edit : edits) {
    EXPECT_EQ(SurfacePixel(edit->Left() - 1, edit->Top() + 5), Px(clSkyBlue));
    for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(SurfacePixel(edit->Left() + ring, edit->Top() + 10), Px(clWhite));
    EXPECT_EQ(SurfacePixel(edit->Left() + 3, edit->Top() + 10), Px(kMainWindowEditFill));
    EXPECT_EQ(SurfacePixel(edit->Left() + edit->Width() - 5, edit->Top() + 10), Px(kMainWindowEditFill));
  }
  int highlighted = 0;
  for (int x = edits[3]->Left(); x < edits[3]->Left() + edits[3]->Width(); ++x)
    highlighted += SurfacePixel(x, edits[3]->Top() + 5) == Px(clHighlight);
  EXPECT_GT(highlighted, 8);
}

}  // namespace
