/*
 * Edits, measures and paints one line of text inside a rectangle of its owner's canvas, reporting
 * back through OnInvalidate, OnCaretMoved and OnChange. The selection is the span between anchor_
 * and caret_, in either order, and offset_ is how many pixels are scrolled out on the left. User
 * edits end in Replace and most caret moves in MoveCaret; both note the old caret rectangle,
 * change the state, scroll, then call CaretMoved. Measuring and painting use Shown rather than
 * text_, so a password mask also governs widths and word limits.
 */
#include "platform/widgets/TextEntry.h"

#include "platform/graphics/Canvas.h"
#include "platform/os/Os.h"
#include "platform/text/Text1251.h"
#include "platform/graphics/TextEngine.h"

namespace {

// Character kinds that words are made of: blanks, letters and digits, everything else.
int CharKind(char c) {
  if (c == ' ' || c == '\t') return 0;
  bool digit = c >= '0' && c <= '9';
  // A letter is whatever changes when its case does, which takes in letters outside ASCII without
  // a table. A character with no other case falls into kind 2.
  bool letter = AnsiUpperChar(c) != c || AnsiLowerChar(c) != c;
  return digit || letter || c == '_' ? 1 : 2;
}

// A pasted text ends at its first line break: the field holds one line.
AnsiString FirstLine(const AnsiString& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

TextEntry::TextEntry() = default;

// Unlike an edit, this ignores readOnly_ and limit_, puts the caret at the start and clears
// modified_, yet it still fires OnChange.
void TextEntry::SetText(const AnsiString& text) {
  text_ = InCase(text);
  anchor_ = caret_ = 0;
  offset_ = 0;
  modified_ = false;
  Invalidate(area_);
  if (OnCaretMoved) OnCaretMoved();
  if (OnChange) OnChange();
}

void TextEntry::SetPasswordChar(char c) {
  if (c == passwordChar_) return;
  passwordChar_ = c;
  // The mask character may be wider or narrower than the text it hides, so the scroll position has
  // to be worked out again.
  ScrollCaret();
  Invalidate(area_);
}

// In a text of 5 characters, (0, -1) selects everything, with the anchor at 0 and the caret at 5.
// A start of -1 drops the selection where the caret is and ignores the end. Nothing is scrolled
// here: ScrollCaret is a separate call.
void TextEntry::SetSel(int start, int end) {
  int length = static_cast<int>(text_.size());
  // Negative positions count as beyond the end, as unsigned ones would.
  auto clamp = [length](int v) { return v < 0 || v > length ? length : v; };
  int oldAnchor = anchor_;
  int oldCaret = caret_;
  TRect oldCaretRect = CaretRect();
  if (start == -1) {
    anchor_ = caret_;
  } else {
    anchor_ = clamp(start);
    caret_ = clamp(end);
  }
  if (anchor_ == oldAnchor && caret_ == oldCaret) return;
  Invalidate(area_);
  CaretMoved(oldCaretRect);
}

AnsiString TextEntry::SelText() const { return text_.substr(SelStart(), SelEnd() - SelStart()); }

void TextEntry::ReplaceSel(const AnsiString& text) {
  if (readOnly_) return;
  AnsiString insert = InCase(text);
  int start = SelStart();
  int end = SelEnd();
  if (limit_ > 0) {
    // The selected characters are about to go, so they count as room: with a limit of 10, 8
    // characters and 3 of them selected, 5 are kept and at most 5 inserted. A text already over
    // the limit leaves no room.
    int kept = static_cast<int>(text_.size()) - (end - start);
    auto room = static_cast<std::size_t>(std::max(0, limit_ - kept));
    if (insert.size() > room) insert.resize(room);
  }
  // Nothing would change, so modified_ stays as it is and OnChange is not fired.
  if (insert.empty() && start == end) return;
  Replace(start, end, insert, start + static_cast<int>(insert.size()));
}

void TextEntry::CutToClipboard() {
  // The mask has to be tested here too: CopyToClipboard would refuse masked text, and ReplaceSel
  // would then delete it without a copy.
  if (readOnly_ || passwordChar_ != 0 || SelStart() == SelEnd()) return;
  CopyToClipboard();
  ReplaceSel("");
}

void TextEntry::CopyToClipboard() const {
  if (passwordChar_ != 0 || SelStart() == SelEnd()) return;
  SetClipboardText(SelText());
}

void TextEntry::PasteFromClipboard() {
  if (readOnly_) return;
  // Empty is also what a clipboard that cannot be read gives: nothing to paste over the selection.
  const AnsiString text = GetClipboardText();
  if (text.empty()) return;
  ReplaceSel(FirstLine(text));
}

void TextEntry::SetFont(const TFont& font) {
  font_.Assign(font);
  // Must come before ScrollCaret, which measures with Face() and would otherwise use the old font.
  face_.reset();
  ScrollCaret();
  Invalidate(area_);
}

void TextEntry::SetArea(const TRect& area) {
  if (area == area_) return;
  Invalidate(area_);
  area_ = area;
  ScrollCaret();
  Invalidate(area_);
}

void TextEntry::SetMargins(int left, int right) {
  leftMargin_ = std::max(0, left);
  rightMargin_ = std::max(0, right);
  ScrollCaret();
  Invalidate(area_);
}

void TextEntry::ScrollCaret() {
  int width = VisibleWidth();
  int caretX = TextX(caret_);
  int offset = offset_;
  if (caretX < offset) offset = caretX;
  // Puts the caret in the last visible column: with a width of 100 and the caret at 130, the
  // offset becomes 130 - 99 = 31.
  if (caretX > offset + width - 1) offset = caretX - (width - 1);
  // No blank space after the text while part of it is scrolled out; the caret after the last
  // character needs one column.
  int slack = TextX(static_cast<int>(text_.size())) + 1 - width;
  // If that text then shrinks to 110 pixels, slack is 11 and the offset falls from 31 to 11. A
  // text that fits has a slack of zero or less and is not scrolled.
  offset = std::max(0, std::min(offset, slack));
  if (offset == offset_) return;
  offset_ = offset;
  Invalidate(area_);
}

int TextEntry::PositionAt(int x) const {
  const FontFace& face = Face();
  AnsiString shown = Shown();
  int rel = x - TextLeft();
  int at = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    int advance = face.Advance(static_cast<unsigned char>(shown[i]));
    // The nearer gap wins, and doubling both sides avoids halving an odd advance: in a first
    // character 7 wide, pixel 3 gives position 0 and pixel 4 gives position 1.
    if (2 * rel < 2 * at + advance) return static_cast<int>(i);
    at += advance;
  }
  return static_cast<int>(shown.size());
}

int TextEntry::PositionX(int pos) const { return TextLeft() + TextX(pos); }

TRect TextEntry::CaretRect() const {
  int x = PositionX(caret_);
  int top = TextTop();
  // Clipped to the text's area, so a caret outside it gives an empty rectangle, which Invalidate
  // ignores.
  return TRect{x, top, x + 1, top + Face().Metrics().tmHeight}.Intersect(TextClip());
}

bool TextEntry::KeyDown(std::uint16_t key, TShiftState shift) {
  // Ctrl with Alt is not taken as Ctrl, because AltGr arrives as that pair and is used to type
  // characters.
  bool ctrl = (shift & ssCtrl) != 0 && (shift & ssAlt) == 0;
  bool extend = (shift & ssShift) != 0;
  int length = static_cast<int>(text_.size());
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      // Without Shift or Ctrl, an arrow on a selection goes to the selection's edge on that side
      // instead of moving by one character. MoveCaret limits the position, so the ends need no
      // test here.
      if (ctrl)
        MoveCaret(WordStart(caret_), extend);
      else if (!extend && anchor_ != caret_)
        MoveCaret(SelStart(), false);
      else
        MoveCaret(caret_ - 1, extend);
      return true;
    case VK_RIGHT:
    case VK_DOWN:
      if (ctrl)
        MoveCaret(WordEnd(caret_), extend);
      else if (!extend && anchor_ != caret_)
        MoveCaret(SelEnd(), false);
      else
        MoveCaret(caret_ + 1, extend);
      return true;
    case VK_HOME:
      MoveCaret(0, extend);
      return true;
    case VK_END:
      MoveCaret(length, extend);
      return true;
    case VK_BACK:
      // The key still counts as handled in a read-only field.
      if (readOnly_) return true;
      if (anchor_ != caret_)
        ReplaceSel("");
      else if (caret_ > 0)
        Replace(caret_ - 1, caret_, "", caret_ - 1);
      return true;
    case VK_DELETE:
      if (extend) {
        CutToClipboard();
      } else if (!readOnly_) {
        if (anchor_ != caret_)
          ReplaceSel("");
        else if (caret_ < length)
          Replace(caret_, caret_ + 1, "", caret_);
      }
      return true;
    case VK_INSERT:
      if (extend)
        PasteFromClipboard();
      else if (ctrl)
        CopyToClipboard();
      else
        return false;
      return true;
    default:
      break;
  }
  // The letters below are commands only with Ctrl; otherwise false reports the key as unused.
  if (!ctrl) return false;
  switch (key) {
    case 'A':
      SelectAll();
      ScrollCaret();
      return true;
    case 'C':
      CopyToClipboard();
      return true;
    case 'X':
      CutToClipboard();
      return true;
    case 'V':
      PasteFromClipboard();
      return true;
    default:
      return false;
  }
}

bool TextEntry::TypeChar(char c) {
  // The cast matters where char is signed: the 1251 letters from 0x80 up would be negative and be
  // refused as control characters.
  if (static_cast<unsigned char>(c) < 0x20) return false;
  ReplaceSel(AnsiString(1, c));
  return true;
}

void TextEntry::MouseDown(int x, TShiftState shift, bool doubleClick) {
  selecting_ = true;
  if (!doubleClick) {
    MoveCaret(PositionAt(x), (shift & ssShift) != 0);
    return;
  }
  // Masked text is one run of the same character, so a double click selects the whole of it and
  // does not give away where its words end.
  AnsiString shown = Shown();
  if (shown.empty()) return;
  // The character under the pointer decides the kind of word.
  int at = std::min(PositionAt(x), static_cast<int>(shown.size()) - 1);
  // PositionAt rounds to the nearest gap, so the right half of a character gives the next one;
  // this steps back to the character really under the pointer.
  if (x < PositionX(at) && at > 0) --at;
  int kind = CharKind(shown[at]);
  int start = at;
  int end = at + 1;
  while (start > 0 && CharKind(shown[start - 1]) == kind) --start;
  while (end < static_cast<int>(shown.size()) && CharKind(shown[end]) == kind) ++end;
  TRect oldCaretRect = CaretRect();
  anchor_ = start;
  caret_ = end;
  ScrollCaret();
  Invalidate(area_);
  CaretMoved(oldCaretRect);
}

void TextEntry::MouseMove(int x) {
  if (selecting_) MoveCaret(PositionAt(x), true);
}

void TextEntry::MouseUp() { selecting_ = false; }

void TextEntry::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  caretOn_ = true;
  if (!focused) selecting_ = false;
  // The whole area, not just the caret, because the selection is painted only while focused.
  Invalidate(area_);
  if (focused && OnCaretMoved) OnCaretMoved();
}

void TextEntry::BlinkCaret() {
  if (!focused_) return;
  caretOn_ = !caretOn_;
  Invalidate(CaretRect());
}

void TextEntry::Paint(TCanvas& canvas, TColor background, TColor textColor) const {
  // The savers limit each clip and brush change to its block, so the narrower text and selection
  // clips are gone when the caret is drawn.
  TCanvasSaver saved(canvas);
  canvas.IntersectClipRect(area_);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(background);
  canvas.FillRect(area_);
  {
    TCanvasSaver textSaved(canvas);
    canvas.IntersectClipRect(TextClip());
    AnsiString shown = Shown();
    int left = TextLeft();
    int top = TextTop();
    canvas.Font().Assign(font_);
    canvas.Font().SetColor(textColor);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(left, top, shown);
    if (focused_ && anchor_ != caret_) {
      TRect band{PositionX(SelStart()), top, PositionX(SelEnd()), top + Face().Metrics().tmHeight};
      TCanvasSaver selectionSaved(canvas);
      // The full text is drawn again from the same origin but clipped to the band, so the
      // highlighted glyphs fall exactly on the plain ones, even where the band cuts through one.
      canvas.IntersectClipRect(band);
      canvas.Brush().SetStyle(bsSolid);
      canvas.Brush().SetColor(clHighlight);
      canvas.FillRect(band);
      canvas.Brush().SetStyle(bsClear);
      canvas.Font().SetColor(clHighlightText);
      canvas.TextOut(left, top, shown);
    }
  }
  if (CaretShown()) {
    // Inverted, as the system caret is, so that it shows on any background.
    canvas.InvertRect(CaretRect().Intersect(canvas.ClipRect()));
  }
}

const FontFace& TextEntry::Face() const {
  // Fetched on first use and kept until SetFont drops it.
  if (!face_) face_ = CurrentTextEngine().Face(font_);
  return *face_;
}

AnsiString TextEntry::Shown() const { return passwordChar_ != 0 ? AnsiString(text_.size(), passwordChar_) : text_; }

AnsiString TextEntry::InCase(const AnsiString& text) const {
  switch (charCase_) {
    case TextEntryCase::Upper:
      return AnsiUpperCase(text);
    case TextEntryCase::Lower:
      return AnsiLowerCase(text);
    default:
      return text;
  }
}

// Adds up the same advances as PositionAt, so pointer positions and caret positions agree. A
// position past the end gives the full width.
int TextEntry::TextX(int pos) const {
  const FontFace& face = Face();
  AnsiString shown = Shown();
  int x = 0;
  for (int i = 0; i < pos && i < static_cast<int>(shown.size()); ++i) x += face.Advance(static_cast<unsigned char>(shown[i]));
  return x;
}

int TextEntry::TextLeft() const { return area_.Left + leftMargin_ - offset_; }

int TextEntry::TextTop() const {
  // A line taller than the area starts at its top rather than above it.
  return area_.Top + std::max(0, (area_.Height() - Face().Metrics().tmHeight) / 2);
}

TRect TextEntry::TextClip() const {
  return {area_.Left + leftMargin_, area_.Top, area_.Right - rightMargin_, area_.Bottom};
}

// At least 1, so that ScrollCaret's last column, width - 1, is not negative when the margins fill
// the area.
int TextEntry::VisibleWidth() const { return std::max(1, area_.Width() - leftMargin_ - rightMargin_); }

void TextEntry::MoveCaret(int pos, bool extend) {
  pos = std::clamp(pos, 0, static_cast<int>(text_.size()));
  TRect oldCaretRect = CaretRect();
  bool hadSelection = anchor_ != caret_;
  caret_ = pos;
  if (!extend) anchor_ = pos;
  ScrollCaret();
  // Without a selection before or after, the two caret rectangles that CaretMoved invalidates are
  // enough, and a scroll invalidates the area itself.
  if (hadSelection || anchor_ != caret_) Invalidate(area_);
  CaretMoved(oldCaretRect);
}

// Callers check readOnly_ and the limit and pass 0 <= start <= end <= the text's size. The old
// caret rectangle is taken first, since it is measured from the text and offset about to change,
// and OnChange comes last, when the new state is complete.
void TextEntry::Replace(int start, int end, const AnsiString& text, int caret) {
  TRect oldCaretRect = CaretRect();
  text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
  anchor_ = caret_ = caret;
  modified_ = true;
  ScrollCaret();
  Invalidate(area_);
  CaretMoved(oldCaretRect);
  if (OnChange) OnChange();
}

// Skips blanks to the left, then the run of one kind before them: in "ab  cd", position 4 goes to
// 0 and position 6 to 4.
int TextEntry::WordStart(int pos) const {
  AnsiString shown = Shown();
  while (pos > 0 && CharKind(shown[pos - 1]) == 0) --pos;
  if (pos == 0) return 0;
  int kind = CharKind(shown[pos - 1]);
  while (pos > 0 && CharKind(shown[pos - 1]) == kind) --pos;
  return pos;
}

// Goes past the rest of the current run and the blanks after it, so it stops where the next word
// begins: in "ab  cd", position 0 goes to 4.
int TextEntry::WordEnd(int pos) const {
  AnsiString shown = Shown();
  int length = static_cast<int>(shown.size());
  if (pos < length) {
    int kind = CharKind(shown[pos]);
    if (kind != 0)
      while (pos < length && CharKind(shown[pos]) == kind) ++pos;
  }
  while (pos < length && CharKind(shown[pos]) == 0) ++pos;
  return pos;
}

void TextEntry::Invalidate(const TRect& r) {
  if (OnInvalidate && !r.IsEmpty()) OnInvalidate(r);
}

// The caller must take oldCaret before changing anything, as CaretRect knows just the present
// state. Turning caretOn_ on keeps the caret visible right after each move, whatever the blink
// phase was.
void TextEntry::CaretMoved(const TRect& oldCaret) {
  caretOn_ = true;
  Invalidate(oldCaret);
  Invalidate(CaretRect());
  if (OnCaretMoved) OnCaretMoved();
}
