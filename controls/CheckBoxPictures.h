// The check box's pictures, drawn by shapes for any scale: the resource generator draws the
// committed bitmaps with it at 1, and the check box draws them with it at the screen's scale.
#pragma once

#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"

enum class CheckBoxPicture { Unpress, Press, Border, Flag, Grayed, DisFlag, DisGrayed };

// The picture's side in units: 11 for the faces and the hover ring, 7 for the marks.
int CheckBoxPictureSide(CheckBoxPicture picture);
// scale.Map(side) pixels a side, 0x00RRGGBB; what the ring and the ticks leave empty is
// magenta (clFuchsia), the key colour they are drawn with.
TSurface DrawCheckBoxPicture(CheckBoxPicture picture, TScale scale);
// A box of 13 units a side: Unpress or Press inside a frame of a line's width in frameColor.
TSurface DrawCheckBoxFace(CheckBoxPicture inside, TColor frameColor, TScale scale);
// The disabled box: white inside a frame of a line's width in frameColor.
TSurface DrawDisabledCheckBox(TColor frameColor, TScale scale);
