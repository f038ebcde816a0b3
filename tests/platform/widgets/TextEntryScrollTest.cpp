/*
 * Checks how the entry scrolls sideways when its text is wider than its area, for which twenty
 * eights are enough. PositionX already includes the scroll, so a position can be compared directly
 * with the visible range from TextClip.
 */
#include <gtest/gtest.h>

#include "tests/platform/widgets/TextEntryFixture.h"

namespace {

using TextEntryScroll = TextEntryTest;

TRect TextClip(const TextEntry& e) {
  const TRect& a = e.Area();
  return {a.Left + e.LeftMargin(), a.Top, a.Right - e.RightMargin(), a.Bottom};
}

// The right bound is exclusive: a caret one pixel wide at Right - 1 is the last that can be seen.
bool CaretInView(const TextEntry& e) {
  int x = e.PositionX(e.CaretPos());
  TRect clip = TextClip(e);
  return x >= clip.Left && x < clip.Right;
}

TEST_F(TextEntryScroll, TheCaretStaysInViewWhileTypingAndMoving) {
  Start("");
  for (int i = 0; i < 20; ++i) {
    Type("8");
    ASSERT_TRUE(CaretInView(entry)) << "after " << i + 1 << " characters";
  }
  EXPECT_GT(entry.ScrollOffset(), 0);
  // The text's end sits at the right edge: nothing blank after it.
  EXPECT_EQ(entry.PositionX(20), TextClip(entry).Right - 1);
  for (int i = 0; i < 20; ++i) {
    Key(VK_LEFT);
    ASSERT_TRUE(CaretInView(entry)) << "at " << entry.CaretPos();
  }
  EXPECT_EQ(entry.ScrollOffset(), 0);
  Key(VK_END);
  EXPECT_TRUE(CaretInView(entry));
  Key(VK_HOME);
  EXPECT_EQ(entry.ScrollOffset(), 0);
}

// With two of the 20 characters gone, the scroll shrinks until the new end, position 18, is back
// in the last visible column. Emptying the text returns the scroll to 0.
TEST_F(TextEntryScroll, DeletingFromAScrolledTextLeavesNoBlankOnTheRight) {
  Start("");
  Type("88888888888888888888");
  Key(VK_HOME);
  Key(VK_END);
  int before = entry.ScrollOffset();
  Key(VK_BACK);
  Key(VK_BACK);
  EXPECT_LT(entry.ScrollOffset(), before);
  EXPECT_EQ(entry.PositionX(18), TextClip(entry).Right - 1);
  entry.SelectAll();
  Key(VK_DELETE);
  EXPECT_EQ(entry.ScrollOffset(), 0);
}

TEST_F(TextEntryScroll, SetSelDoesNotScrollButScrollCaretDoes) {
  Start("88888888888888888888");
  // Selecting all puts the caret at position 20, out of view, until ScrollCaret is called.
  entry.SetSel(0, -1);
  EXPECT_EQ(entry.ScrollOffset(), 0);
  EXPECT_FALSE(CaretInView(entry));
  entry.ScrollCaret();
  EXPECT_TRUE(CaretInView(entry));
}

TEST_F(TextEntryScroll, DraggingPastAnEdgeScrollsTheText) {
  Start("88888888888888888888");
  entry.MouseDown(entry.Area().Right - 2, ssLeft, false);
  // The pointer is 30 pixels beyond the area, so the caret moves on and takes the scroll with it.
  entry.MouseMove(entry.Area().Right + 30);
  EXPECT_GT(entry.ScrollOffset(), 0);
  EXPECT_TRUE(CaretInView(entry));
}

TEST_F(TextEntryScroll, TheTextStartsAtTheLeftMargin) {
  Start("1");
  EXPECT_EQ(entry.PositionX(0), entry.Area().Left);
  entry.SetMargins(3, 2);
  EXPECT_EQ(entry.PositionX(0), entry.Area().Left + 3);
  entry.SetMargins(0, 0);
  EXPECT_EQ(entry.PositionX(0), entry.Area().Left);
}

TEST_F(TextEntryScroll, AnAssignedTextStartsUnscrolled) {
  Start("88888888888888888888");
  Key(VK_END);
  EXPECT_GT(entry.ScrollOffset(), 0);
  // The text is the same as before, yet assigning it still resets the scroll.
  entry.SetText("88888888888888888888");
  EXPECT_EQ(entry.ScrollOffset(), 0);
}

}  // namespace
