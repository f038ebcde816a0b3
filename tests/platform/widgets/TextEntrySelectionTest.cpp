/*
 * Checks the entry's selection as set by calls, keys and mouse, and its use by the clipboard. Most
 * checks compare start, end and caret together through Selection, because the same range can have
 * its caret at either side. The fixture's change count shows which actions altered the text:
 * selecting and copying must not, cutting and pasting must.
 */
#include <gtest/gtest.h>

#include "tests/platform/widgets/TextEntryFixture.h"

namespace {

using TextEntrySelection = TextEntryTest;

struct Sel {
  int start;
  int end;
  int caret;
  friend bool operator==(const Sel&, const Sel&) = default;
};
// GoogleTest finds this by argument type, so a failure prints {1, 3, caret 3} instead of raw
// bytes.
void PrintTo(const Sel& s, std::ostream* os) { *os << "{" << s.start << ", " << s.end << ", caret " << s.caret << "}"; }

Sel Selection(const TextEntry& e) { return {e.SelStart(), e.SelEnd(), e.CaretPos()}; }

// Arguments are first brought into the text and then ordered, while the caret stays with the end
// argument. For {-5, 2} the start becomes 5, the range is 2 to 5 and the caret is at 2.
TEST_F(TextEntrySelection, SetSelFollowsTheEditWindowRules) {
  struct Case {
    int start;
    int end;
    Sel expected;
  };
  const Case cases[] = {
      {0, -1, {0, 5, 5}},   // everything
      {1, 3, {1, 3, 3}},    // the caret goes to the end argument
      {4, 1, {1, 4, 1}},    // backwards
      {2, 99, {2, 5, 5}},   // beyond the text
      {-5, 2, {2, 5, 2}},   // negative counts as beyond the end
      {3, 3, {3, 3, 3}},    // only the caret
  };
  for (const Case& c : cases) {
    Start("12345");
    entry.SetSel(c.start, c.end);
    EXPECT_EQ(Selection(entry), c.expected) << c.start << ", " << c.end;
  }
  Start("12345");
  entry.SetSel(1, 4);
  // A start of -1 is special: it drops the selection at the caret, here 4, and ignores the end
  // argument.
  entry.SetSel(-1, 0);
  EXPECT_EQ(Selection(entry), (Sel{4, 4, 4}));
  EXPECT_EQ(changes, 0);
}

TEST_F(TextEntrySelection, ArrowsMoveShiftExtendsAndAPlainArrowCollapsesToItsSide) {
  Start("2600");
  Key(VK_RIGHT);
  Key(VK_RIGHT, ssShift);
  Key(VK_RIGHT, ssShift);
  EXPECT_EQ(Selection(entry), (Sel{1, 3, 3}));
  EXPECT_EQ(entry.SelText(), "60");
  // Collapsing uses up the key press: from 1 to 3 the caret lands on 1, not one further left.
  // Right does the same at the other side below.
  Key(VK_LEFT);
  EXPECT_EQ(Selection(entry), (Sel{1, 1, 1}));
  Key(VK_END, ssShift);
  EXPECT_EQ(Selection(entry), (Sel{1, 4, 4}));
  Key(VK_RIGHT);
  EXPECT_EQ(Selection(entry), (Sel{4, 4, 4}));
  Key(VK_HOME, ssShift);
  EXPECT_EQ(Selection(entry), (Sel{0, 4, 0}));
  // Up acts as Left and Down as Right: Up collapses 0 to 4 to 0, then Down steps to 1.
  Key(VK_UP);
  Key(VK_DOWN);
  EXPECT_EQ(Selection(entry), (Sel{1, 1, 1}));
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(Selection(entry), (Sel{0, 0, 0}));
}

// The stops are 2 (the comma), 4 (c) and 7 (e). Punctuation counts as a word of its own, and the
// spaces after a word are skipped with it.
TEST_F(TextEntrySelection, CtrlArrowsJumpByWords) {
  Start("ab, cd ef");
  Key(VK_RIGHT, ssCtrl);
  EXPECT_EQ(entry.CaretPos(), 2);
  Key(VK_RIGHT, ssCtrl);
  EXPECT_EQ(entry.CaretPos(), 4);
  Key(VK_RIGHT, ssCtrl | ssShift);
  EXPECT_EQ(Selection(entry), (Sel{4, 7, 7}));
  Key(VK_END);
  Key(VK_LEFT, ssCtrl);
  EXPECT_EQ(entry.CaretPos(), 7);
  Key(VK_LEFT, ssCtrl);
  EXPECT_EQ(entry.CaretPos(), 4);
}

TEST_F(TextEntrySelection, CtrlASelectsEverything) {
  Start("3");
  EXPECT_TRUE(Key('A', ssCtrl));
  EXPECT_EQ(Selection(entry), (Sel{0, 1, 1}));
  // Without Ctrl the key is not handled here; a letter arrives through TypeChar.
  EXPECT_FALSE(Key('A'));
}

TEST_F(TextEntrySelection, APressPlacesTheCaretAndDraggingSelects) {
  Start("12345");
  entry.MouseDown(entry.PositionX(1) + 1, ssLeft, false);
  EXPECT_EQ(Selection(entry), (Sel{1, 1, 1}));
  // One pixel past the middle of character 3 is nearer to boundary 4. The anchor stays at 1, so
  // dragging to the left of the area turns the range into 0 to 1 with the caret at 0.
  entry.MouseMove(MiddleOf(3) + 1);
  EXPECT_EQ(Selection(entry), (Sel{1, 4, 4}));
  entry.MouseMove(entry.Area().Left - 20);
  EXPECT_EQ(Selection(entry), (Sel{0, 1, 0}));
  entry.MouseUp();
  // After the release, moves no longer select.
  entry.MouseMove(entry.Area().Right);
  EXPECT_EQ(Selection(entry), (Sel{0, 1, 0}));

  // A press with Shift keeps the anchor at 1 and moves only the caret.
  entry.MouseDown(entry.PositionX(3), ssLeft | ssShift, false);
  EXPECT_EQ(Selection(entry), (Sel{1, 3, 3}));
  entry.MouseUp();
}

TEST_F(TextEntrySelection, APressPicksTheNearestBoundary) {
  Start("00");
  entry.MouseDown(MiddleOf(0) - 1, ssLeft, false);
  EXPECT_EQ(entry.CaretPos(), 0);
  entry.MouseDown(MiddleOf(0) + 1, ssLeft, false);
  EXPECT_EQ(entry.CaretPos(), 1);
  entry.MouseDown(entry.Area().Right - 1, ssLeft, false);
  EXPECT_EQ(entry.CaretPos(), 2);
}

// Character 4 is the "2", and the word around it ends at the space and at the semicolon. A space
// selects itself, and a point beyond the text takes the last word.
TEST_F(TextEntrySelection, ADoubleClickSelectsTheWordUnderThePointer) {
  Start("ab 12;x");
  entry.MouseDown(MiddleOf(4), ssLeft | ssDouble, true);
  EXPECT_EQ(entry.SelText(), "12");
  entry.MouseDown(MiddleOf(0), ssLeft | ssDouble, true);
  EXPECT_EQ(entry.SelText(), "ab");
  entry.MouseDown(MiddleOf(2), ssLeft | ssDouble, true);
  EXPECT_EQ(entry.SelText(), " ");
  entry.MouseDown(entry.Area().Right - 1, ssLeft | ssDouble, true);
  EXPECT_EQ(entry.SelText(), "x");
  EXPECT_EQ(changes, 0);
}

TEST_F(TextEntrySelection, CopyCutAndPasteGoThroughTheClipboard) {
  Start("2600");
  entry.SetSel(1, 3);
  Key('C', ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "60");
  // Emptied so that the next check can pass only if Ctrl+Insert copies by itself.
  backend.SetClipboardText("");
  Key(VK_INSERT, ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "60");

  Key('X', ssCtrl);
  EXPECT_EQ(entry.Text(), "20");
  EXPECT_EQ(changes, 1);
  Key(VK_HOME);
  Key(VK_END, ssShift);
  Key(VK_DELETE, ssShift);
  EXPECT_EQ(backend.ClipboardText(), "20");
  EXPECT_EQ(entry.Text(), "");
  EXPECT_EQ(changes, 2);

  // Only the text before the line break is pasted, so two pastes give "1313" and bring the changes
  // from 2 to 4.
  backend.SetClipboardText("13\r\nsecond line");
  Key('V', ssCtrl);
  Key(VK_INSERT, ssShift);
  EXPECT_EQ(entry.Text(), "1313");
  EXPECT_EQ(changes, 4);
}

// An empty clipboard is also what a clipboard gives that cannot be read (SDL has no text for one
// of a megabyte or more): it leaves a selection as it was.
TEST_F(TextEntrySelection, AnEmptySelectionCopiesNothingAndAnEmptyClipboardPastesNothing) {
  Start("10");
  backend.SetClipboardText("keep");
  Key('C', ssCtrl);
  Key('X', ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "keep");
  backend.SetClipboardText("");
  Key('V', ssCtrl);
  EXPECT_EQ(entry.Text(), "10");
  // Pasting normally replaces the selection, but with nothing to paste the selected text must
  // survive.
  entry.SetSel(0, 2);
  Key('V', ssCtrl);
  Key(VK_INSERT, ssShift);
  EXPECT_EQ(entry.Text(), "10");
  EXPECT_EQ(entry.SelText(), "10");
  EXPECT_EQ(changes, 0);
}

TEST_F(TextEntrySelection, KeysThatAreNotForTheFieldAreLeftToTheHost) {
  Start("1");
  EXPECT_FALSE(Key(VK_TAB));
  EXPECT_FALSE(Key(VK_RETURN));
  EXPECT_FALSE(Key(VK_ESCAPE));
  // Ctrl+Alt is how AltGr arrives on Windows, so it must not count as Ctrl+V.
  EXPECT_FALSE(Key('V', ssCtrl | ssAlt));
  EXPECT_FALSE(Key(VK_INSERT));
}

}  // namespace
