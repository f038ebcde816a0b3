// The canvas's state stack: what a drawing routine changes inside a saved scope is gone after it,
// and a narrowed clip keeps the drawing inside both rectangles.
#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"

TEST(CanvasState, RestoreBringsBackBrushPenFontAndClipInReverseOrder) {
  TSurface surface(20, 20, 0);
  TCanvas canvas;
  // The clip starts at the origin, so in canvas coordinates it is {0, 0, 16, 14}, the value
  // expected after the last pop.
  canvas.Bind(&surface, {2, 3}, {2, 3, 18, 17});
  canvas.Brush().SetColor(clFuchsia);
  canvas.Pen().SetWidth(3);
  canvas.Font().SetName("Arial");
  canvas.Save();
  canvas.Brush().SetColor(clNavy);
  canvas.Brush().SetStyle(bsClear);
  canvas.IntersectClipRect({4, 4, 10, 10});
  canvas.Save();
  canvas.Pen().SetColor(clSkyBlue);
  canvas.Font().SetHeight(-20);
  // A new clip can only narrow the current one: {0, 0, 6, 6} within {4, 4, 10, 10} leaves {4, 4,
  // 6, 6}.
  canvas.IntersectClipRect({0, 0, 6, 6});
  EXPECT_EQ(canvas.ClipRect(), (TRect{4, 4, 6, 6}));

  canvas.Restore();
  EXPECT_EQ(canvas.Pen().Color(), clBlack);
  EXPECT_EQ(canvas.Font().Height(), -11);
  // Still navy, because the brush was changed before the second Save and so belongs to the state
  // that Save kept.
  EXPECT_EQ(canvas.Brush().Color(), clNavy);
  EXPECT_EQ(canvas.ClipRect(), (TRect{4, 4, 10, 10}));

  canvas.Restore();
  EXPECT_EQ(canvas.Brush().Color(), clFuchsia);
  EXPECT_EQ(canvas.Brush().Style(), bsSolid);
  EXPECT_EQ(canvas.Pen().Width(), 3);
  EXPECT_EQ(canvas.Font().Name(), "Arial");
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 16, 14}));
  EXPECT_EQ(canvas.Origin(), (TPoint{2, 3}));

  canvas.Restore();  // nothing left to pop
  EXPECT_EQ(canvas.Brush().Color(), clFuchsia);
}

TEST(CanvasState, ASaverRestoresOnEveryWayOutAndItsClipCutsTheDrawing) {
  TSurface surface(10, 10, 0);
  TCanvas canvas;
  canvas.Bind(&surface, {0, 0}, {0, 0, 10, 10});
  canvas.Brush().SetColor(clWhite);
  try {
    // The throw below leaves this scope without a Restore call, so the saver's destructor has to
    // pop the state before the handler runs.
    TCanvasSaver saved(canvas);
    canvas.IntersectClipRect({2, 2, 5, 5});
    canvas.Brush().SetColor(clFuchsia);
    canvas.FillRect({0, 0, 10, 10});
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(canvas.Brush().Color(), clWhite);
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 10, 10}));
  EXPECT_EQ(canvas.Pixel(2, 2), clFuchsia);
  // The last pixel inside the clip; (5, 5) lies on its exclusive edge and keeps the surface's
  // black.
  EXPECT_EQ(canvas.Pixel(4, 4), clFuchsia);
  EXPECT_EQ(canvas.Pixel(5, 5), clBlack);
  EXPECT_EQ(canvas.Pixel(1, 2), clBlack);
}
