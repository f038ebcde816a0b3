// The check box's pictures, drawn by shapes for any scale: the resource generator draws the
// committed bitmaps with it at 1, and the check box draws them with it at the screen's scale.
#pragma once

#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"

enum class CheckBoxPicture { Unpress, Press, Border, Flag, Grayed, DisFlag, DisGrayed };

// The picture's side in units: 11 for the faces and the hover ring, 7 for the marks.
int CheckBoxPictureSide(CheckBoxPicture picture);
// How far inside the 13-unit box the picture lies, in units: 1 for the faces and the ring (inside
// the frame), 3 for the marks (inside the ring).
int CheckBoxPictureInset(CheckBoxPicture picture);
// 0x00RRGGBB, as many pixels a side as the box's mapped side leaves when the picture's inset is
// laid inside it on both sides by TScale::Span, so that at every scale the ring fills what the
// frame leaves and a mark what the ring leaves. What the ring and the ticks leave empty is
// magenta (clFuchsia), the key colour they are drawn with.
TSurface DrawCheckBoxPicture(CheckBoxPicture picture, TScale scale);
// A box of 13 units a side: Unpress or Press inside a frame of Span(1) pixels in frameColor.
TSurface DrawCheckBoxFace(CheckBoxPicture inside, TColor frameColor, TScale scale);
// The disabled box: white inside a frame of Span(1) pixels in frameColor.
TSurface DrawDisabledCheckBox(TColor frameColor, TScale scale);
