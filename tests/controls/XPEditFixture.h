// Edit boxes with the main window's settings on a form of the headless backend, counting their
// OnChange calls.
#pragma once

#include "controls/XPEdit.h"
#include "tests/controls/FormFixture.h"
#include "tests/app/MainWindowEditLook.h"

class XPEditFixture : public FormFixture {
 protected:
  // A box 50 x 19 at (left, top) of parent (the form when none), with the main window's
  // colours, borders, font and limit; not yet shown.
  TXPEdit* MakeEdit(int left = 10, int top = 10, TWinControl* parent = nullptr) {
    auto* edit = new TXPEdit(&Form());
    edit->SetParent(parent ? parent : &Form());
    edit->SetBounds(left, top, 50, 19);
    SetMainWindowEditLook(*edit);
    edit->OnChange = [this](TObject*) { ++changes_; };
    return edit;
  }

  int changes_ = 0;
};
