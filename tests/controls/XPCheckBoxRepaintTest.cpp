// Which changes repaint the whole control and which redraw only the box; painting while a key
// is handled; the canvas lock after drawing.
#include <gtest/gtest.h>

#include "tests/controls/CheckBoxFixture.h"
#include "tests/support/CanvasLockProbe.h"

namespace {

class PaintCountingCheckBox : public TXPCheckBox {
 public:
  using TXPCheckBox::TXPCheckBox;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TXPCheckBox::Paint();
  }
};

class XPCheckBoxRepaint : public CheckBoxFixture {
 protected:
  XPCheckBoxRepaint() {
    counted = new PaintCountingCheckBox(form);
    counted->SetBounds(20, 35, 97, 17);
    counted->SetParent(form);
    other = new TXPCheckBox(form);
    other->SetBounds(130, 35, 60, 17);
    other->SetParent(form);
    Run();
  }
  // Paints of the counted control caused by `change`, once the loop has run.
  template <class Change>
  int PaintsAfter(Change change) {
    Run();
    counted->Paints = 0;
    change();
    Run();
    return counted->Paints;
  }

  PaintCountingCheckBox* counted = nullptr;
  TXPCheckBox* other = nullptr;
};

TEST_F(XPCheckBoxRepaint, BoxOnlyChangesDoNotRepaint) {
  EXPECT_EQ(PaintsAfter([&] { counted->SetState(cbChecked); }), 0);
  EXPECT_EQ(PaintsAfter([&] { counted->Perform(CM_MOUSEENTER); }), 0);
  EXPECT_EQ(PaintsAfter([&] { counted->Perform(CM_MOUSELEAVE); }), 0);
  EXPECT_EQ(PaintsAfter([&] { counted->SetAllowGrayed(true); }), 0);
  EXPECT_EQ(PaintsAfter([&] { counted->SetAlignment(taLeft); }), 0);
}

TEST_F(XPCheckBoxRepaint, LayoutTextAndFocusChangesRepaint) {
  EXPECT_EQ(PaintsAfter([&] { counted->SetAlignment(taRight); }), 1);
  EXPECT_EQ(PaintsAfter([&] { counted->SetCaption("Beep"); }), 1);
  EXPECT_EQ(PaintsAfter([&] { counted->SetWidth(80); }), 1);
  EXPECT_EQ(PaintsAfter([&] { counted->SetColor(clWhite); }), 1);
  EXPECT_EQ(PaintsAfter([&] { counted->Font().SetHeight(-13); }), 1);
  EXPECT_EQ(PaintsAfter([&] { counted->SetFocus(); }), 1);
  // A focus change anywhere on the form repaints it, even between two other controls.
  EXPECT_EQ(PaintsAfter([&] { other->SetFocus(); }), 1);
  EXPECT_EQ(PaintsAfter([&] { box->SetFocus(); }), 1);
}

TEST_F(XPCheckBoxRepaint, EnabledChangeRedrawsTheBoxAtOnce) {
  counted->SetEnabled(false);
  TSurface drawn = Crop(form->Surface(), {20, 37, 33, 50});
  EXPECT_TRUE(SamePixels(drawn, ExpectedBox(cbUnchecked, false, false, false)));
}

// A paint asked for while a key is handled draws nothing; the background is still erased.
TEST_F(XPCheckBoxRepaint, PaintDrawsNothingWhileAKeyIsHandled) {
  box->SetFocus();
  Run();
  TSurface inHandler;
  box->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) {
    box->Repaint();
    inHandler = DrawnBox();
  };
  KeyDown('A');
  EXPECT_TRUE(SamePixels(inHandler, TSurface(13, 13, ColorToPixel(kFormColor))));
  box->Repaint();
  EXPECT_TRUE(SamePixels(DrawnBox(), ExpectedBox(cbUnchecked, true, false, false)));
}

TEST_F(XPCheckBoxRepaint, DrawingLeavesTheCanvasUnlocked) {
  box->SetFocus();
  MoveTo(4, 8);
  Press(4, 8);
  Release(4, 8);
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  box->SetEnabled(false);
  box->Repaint();
  EXPECT_TRUE(LockFreeForAnotherThread(box->Canvas()));
}

}  // namespace
