// Draws a specimen of the canvas, with text in Liberation Sans, to build/test-output so that a
// person can look at it; the checks are the few things that the eye would look for first.
#include <gtest/gtest.h>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Text1251.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/support/PngWriter.h"

namespace {

TEST(CanvasSpecimen, DrawsTextAndShapesAsAPersonExpects) {
  HeadlessBackend backend;
  TSurface surface(300, 140, 0xFFFFFF);
  TCanvas canvas;
  canvas.Bind(&surface, {0, 0}, {0, 0, 300, 140});

  // A panel: sky-blue fill, black 3-pixel outline with square corners.
  canvas.Brush().SetColor(clSkyBlue);
  canvas.FillRect({0, 0, 300, 140});
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetWidth(3);
  canvas.RoundRect(0, 0, 300, 140, 1, 1);

  // Captions in the panel's font and in bold, on cells of the panel colour.
  canvas.Font().SetColor(0xD05300);
  canvas.TextOut(8, 6, Utf8ToAnsi("Минуты Секунды Повторов Частота Задержка"));
  canvas.Font().SetColor(clBlack);
  canvas.Font().SetStyle(fsBold);
  canvas.TextOut(8, 22, Utf8ToAnsi("Таймер  Пищалка  00:59  ЁЪЫЭЮЯ ёъыэюя"));
  canvas.Font().SetStyle(0);
  TRect line{8, 38, 292, 51};
  canvas.DrawText(Utf8ToAnsi("&Звук, &&, центр"), line, DT_CENTER);

  // A tile, a flat button with a two-pixel border and a caption in 8-point Arial.
  canvas.Pen().SetWidth(1);
  canvas.Brush().SetColor(0xE8AA73);
  canvas.FillRect({8, 58, 45, 95});
  canvas.Font().SetHeight(-12);
  canvas.Font().SetStyle(fsBold);
  canvas.Font().SetColor(clNavy);
  canvas.TextOut(12, 62, "10");
  canvas.TextOut(22, 78, "00");
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({56, 59, 100, 78});
  canvas.Font().Assign(TFont());
  canvas.Font().SetName("Arial");
  canvas.Font().SetColor(clGray);
  canvas.TextOut(60, 62, Utf8ToAnsi("Пауза"));
  canvas.Brush().SetColor(0xE8AA73);
  for (int i = 0; i < 2; ++i) canvas.FrameRect({55 + i, 58 + i, 101 - i, 79 - i});

  // An edit box frame of polylines, a rounded rectangle, a focus rectangle, a check mark.
  canvas.Pen().SetColor(clWhite);
  const TPoint topLeft[] = {{110, 77}, {110, 58}, {159, 58}};
  canvas.Polyline(topLeft);
  canvas.Pen().SetColor(clNavy);
  const TPoint bottomRight[] = {{159, 58}, {159, 77}, {109, 77}};
  canvas.Polyline(bottomRight);
  canvas.Brush().SetColor(0xF8E4D3);
  canvas.Pen().SetColor(clBlack);
  canvas.RoundRect(170, 58, 230, 95, 12, 12);
  canvas.DrawFocusRect({240, 58, 290, 78});
  TBitmap flag;
  flag.LoadFromResourceName(HInstance, "CB_FLAG");
  flag.SetTransparent(true);
  canvas.Draw(262, 84, flag);

  // Text clipped at a rectangle's edge.
  canvas.Font().Assign(TFont());
  canvas.Brush().SetColor(clWhite);
  TRect clipped{8, 104, 120, 117};
  canvas.DrawText(Utf8ToAnsi("Обрезано по краю прямоугольника"), clipped, DT_LEFT);

  ASSERT_TRUE(WritePng(surface, TestOutputPath("CanvasSpecimen.png")));

  const std::uint32_t black = 0, sky = ColorToPixel(clSkyBlue), white = 0xFFFFFF;
  for (int ring = 0; ring < 2; ++ring) {
    EXPECT_EQ(surface.Pixel(150, ring), black);
    EXPECT_EQ(surface.Pixel(ring, 70), black);
    EXPECT_EQ(surface.Pixel(299 - ring, 70), black);
    EXPECT_EQ(surface.Pixel(150, 139 - ring), black);
  }
  EXPECT_EQ(surface.Pixel(150, 2), sky);
  EXPECT_EQ(surface.Pixel(120, 110), sky);   // right of the clipped text
  EXPECT_EQ(surface.Pixel(119, 104), white);  // the last cell column inside
}

}  // namespace
