// Zorvik's icon: the committed icon file is what the drawing draws, and at every size, the
// sizes the scales ask for among them, the drawing keeps its shape: four square tiles of one
// size inside a frame as thick on every side.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppIcon.h"
#include "platform/graphics/Icon.h"
#include "tests/app/AppIconShape.h"

namespace {

TEST(AppIcon, TheIconFileHoldsWhatTheDrawingDraws) {
  TIcon icon;
  icon.LoadFromResourceName(0, "MAINICON");
  ASSERT_FALSE(icon.Sizes().empty());
  for (int size : icon.Sizes()) {
    const TSurface drawn = DrawAppIcon(size);
    const TSurface* file = icon.Image(size);
    ASSERT_NE(file, nullptr);
    int differing = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) differing += file->Pixel(x, y) != drawn.Pixel(x, y);
    EXPECT_EQ(differing, 0) << size << " px: run draw_resources into resources/data again";
  }
}

TEST(AppIcon, AtEverySizeFourSquareTilesOfOneSizeLieInsideAnEvenFrame) {
  for (int size : {16, 20, 24, 28, 32, 48, 60, 64, 72, 84, 96, 120, 128, 144, 192, 256}) {
    SCOPED_TRACE(size);
    ExpectAppIconShape(DrawAppIcon(size));
  }
}

}  // namespace
