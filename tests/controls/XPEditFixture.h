// Edit boxes with the main window's settings on a form of the headless backend, counting their
// OnChange calls.
#pragma once

#include "controls/XPEdit.h"
#include "tests/controls/FormFixture.h"

class XPEditFixture : public FormFixture {
 protected:
  static constexpr TColor kEditFill = 16311507;

  // A box 50 x 19 at (left, top) of parent (the form when none), with the main window's
  // colours, borders, font and limit; not yet shown.
  TXPEdit* MakeEdit(int left = 10, int top = 10, TWinControl* parent = nullptr) {
    auto* edit = new TXPEdit(&Form());
    edit->SetParent(parent ? parent : &Form());
    edit->SetBounds(left, top, 50, 19);
    edit->SetColor(kEditFill);
    edit->SetEnabledBorderColor(clWhite);
    edit->SetDisabledBorderColor(clNavy);
    edit->SetEnabledBorderWidth(3);
    edit->SetDisabledBorderWidth(3);
    edit->Font().SetName("MS Sans Serif");
    edit->Font().SetHeight(-11);
    edit->Font().SetStyle(fsBold);
    edit->Font().SetColor(clBlack);
    edit->SetMaxLength(5);
    edit->OnChange = [this](TObject*) { ++changes_; };
    return edit;
  }

  int changes_ = 0;
};
