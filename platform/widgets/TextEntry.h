// A single-line text-entry field: its text, caret and selection, the typing rules, horizontal
// scrolling and the drawing of its text area. It knows no window: a host feeds it keys, typed
// characters and mouse input, tells it about focus, and repaints what it asks for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"
#include "platform/core/Types.h"

class TCanvas;

enum class TextEntryCase { Normal, Upper, Lower };

class TextEntry {
 public:
  // How long the caret stays shown, then hidden, while the field has the focus.
  static constexpr int CaretBlinkMs = 530;

  TextEntry();
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;

  // Content. An assigned text is taken whole (the typing limit does not cut it) but in the
  // field's letter case; the caret goes to the start and the modified flag is cleared. Every
  // assignment is one change, even of the same text.
  const AnsiString& Text() const { return text_; }
  void SetText(const AnsiString& text);
  // Most characters that typing and pasting may leave in the text; 0 or less: no limit.
  int Limit() const { return limit_; }
  void SetLimit(int limit) { limit_ = limit; }
  // Shown in place of every character; 0 shows the text. Masked text is never copied out.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The case that text takes on its way in (typed, pasted or assigned).
  TextEntryCase CharCase() const { return charCase_; }
  void SetCharCase(TextEntryCase charCase) { charCase_ = charCase; }
  // Set by every change that the user makes.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // Selection: from an anchor to the caret. SelStart <= SelEnd.
  int SelStart() const { return std::min(anchor_, caret_); }
  int SelEnd() const { return std::max(anchor_, caret_); }
  int CaretPos() const { return caret_; }
  // Selects from start to end and puts the caret at end, without scrolling. A start of -1
  // drops the selection and leaves the caret where it is; an end below 0 or beyond the text
  // means the end of the text.
  void SetSel(int start, int end);
  void SelectAll() { SetSel(0, -1); }
  AnsiString SelText() const;

  // Editing as the user does it: read-only, the limit and the letter case apply.
  void ReplaceSel(const AnsiString& text);
  void CutToClipboard();
  void CopyToClipboard() const;
  void PasteFromClipboard();

  // Layout, in the host's coordinates: the text area, and inner margins inside it.
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }
  const TRect& Area() const { return area_; }
  void SetArea(const TRect& area);
  int LeftMargin() const { return leftMargin_; }
  int RightMargin() const { return rightMargin_; }
  void SetMargins(int left, int right);
  // How many units of the text lie scrolled out on the left.
  int ScrollOffset() const { return offset_; }
  // Scrolls just enough to bring the caret into view.
  void ScrollCaret();
  // The position between characters nearest to a host x.
  int PositionAt(int x) const;
  // The host x of the boundary before character `pos`.
  int PositionX(int pos) const;
  TRect CaretRect() const;

  // Input; true when the field used it. Typed characters below a space are left to the host.
  bool KeyDown(std::uint16_t key, TShiftState shift);
  bool TypeChar(char c);
  // A left press at a host x places the caret (with ssShift: extends the selection; a double
  // click selects the word there); moves extend the selection until the release.
  void MouseDown(int x, TShiftState shift, bool doubleClick);
  void MouseMove(int x);
  void MouseUp();
  bool Selecting() const { return selecting_; }

  // Focus and caret. The caret shows only while focused and in the shown half of its blink,
  // which the host advances every CaretBlinkMs; every caret move starts it shown again.
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);
  bool CaretShown() const { return focused_ && caretOn_; }
  void BlinkCaret();

  // Fills the text area with the background and draws the text, the selection (while
  // focused) and the caret, clipped to the area and to the canvas.
  void Paint(TCanvas& canvas, TColor background, TColor textColor) const;

  // Raised once for each change of the text, after it.
  std::function<void()> OnChange;
  // Asks the host to repaint a rectangle (host coordinates).
  std::function<void(const TRect&)> OnInvalidate;
  // The caret moved: the host starts the blink period afresh.
  std::function<void()> OnCaretMoved;

 private:
  const FontFace& Face() const;
  AnsiString Shown() const;  // the text as drawn: masked or not
  AnsiString InCase(const AnsiString& text) const;
  int TextX(int pos) const;  // from the start of the text
  int TextLeft() const;      // host x of the text's start
  int TextTop() const;
  TRect TextClip() const;
  int VisibleWidth() const;
  void MoveCaret(int pos, bool extend);
  void Replace(int start, int end, const AnsiString& text, int caret);
  int WordStart(int pos) const;
  int WordEnd(int pos) const;
  void Invalidate(const TRect& r);
  void CaretMoved(const TRect& oldCaret);

  AnsiString text_;
  int limit_ = 0;
  char passwordChar_ = 0;
  bool readOnly_ = false;
  TextEntryCase charCase_ = TextEntryCase::Normal;
  bool modified_ = false;
  int anchor_ = 0;
  int caret_ = 0;
  TFont font_;
  mutable std::shared_ptr<const FontFace> face_;
  TRect area_;
  int leftMargin_ = 0;
  int rightMargin_ = 0;
  int offset_ = 0;
  bool focused_ = false;
  bool caretOn_ = true;
  bool selecting_ = false;
};
