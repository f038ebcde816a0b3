// A line of text on its parent: sizes itself to its text, paints its background in its colour
// (its parent's, until written) unless transparent, and can hand an accelerator's focus on.
#pragma once

#include "platform/ui/GraphicControl.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // A left-justified (or centred) label keeps its left edge, a right-justified one its right edge.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  // The control that takes the focus when the caption's accelerator is typed.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value) { focusControl_ = value; }

  void WndProc(TMessage& Message) override;
  void Loaded() override;
  // Static text: its caption without the accelerator's marks.
  bool DescribeAccess(AccessNode& node) const override;

 protected:
  void Paint() override;
  void AdjustBounds();

 private:
  unsigned TextFlags() const;
  void DrawCaption(TCanvas& canvas, TRect& rect, unsigned flags);

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool transparent_ = false;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  TWinControl* focusControl_ = nullptr;
};
