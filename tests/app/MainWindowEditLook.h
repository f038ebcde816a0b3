// The look that the main window's description gives its five edit boxes, for tests that build
// such boxes by hand.
#pragma once

#include "controls/XPEdit.h"

inline constexpr TColor kMainWindowEditFill = 16311507;

inline void SetMainWindowEditLook(TXPEdit& edit) {
  edit.SetColor(kMainWindowEditFill);
  edit.SetEnabledBorderColor(clWhite);
  edit.SetDisabledBorderColor(clNavy);
  edit.SetEnabledBorderWidth(3);
  edit.SetDisabledBorderWidth(3);
  edit.Font().SetName("MS Sans Serif");
  edit.Font().SetHeight(-11);
  edit.Font().SetStyle(fsBold);
  edit.Font().SetColor(clBlack);
  edit.SetMaxLength(5);
}
