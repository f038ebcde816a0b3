// The check box's pictures drawn for a scale: at 1 they are the bitmaps compiled into the
// program (the generator draws those with the same code), at other scales they have the mapped
// size less their inset and the tick keeps its even 45-degree steps instead of enlarged, uneven rows.
#include <gtest/gtest.h>

#include <vector>

#include "controls/CheckBoxPictures.h"
#include "controls/Palette.h"
#include "platform/graphics/Bitmap.h"

namespace {

struct Resource {
  CheckBoxPicture Picture;
  const char* Name;
};

const Resource kResources[] = {
    {CheckBoxPicture::Unpress, "CB_UNPRESS"}, {CheckBoxPicture::Press, "CB_PRESS"},
    {CheckBoxPicture::Border, "CB_BORDER"},   {CheckBoxPicture::Flag, "CB_FLAG"},
    {CheckBoxPicture::Grayed, "CB_GRAYED"},   {CheckBoxPicture::DisFlag, "CB_DISFLAG"},
    {CheckBoxPicture::DisGrayed, "CB_DISGRAYED"},
};

TEST(CheckBoxPictures, AtOneEachIsTheCompiledBitmapPixelForPixel) {
  for (const Resource& r : kResources) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName(HInstance, r.Name);
    TSurface drawn = DrawCheckBoxPicture(r.Picture, TScale());
    ASSERT_EQ(drawn.Width(), bitmap.Width()) << r.Name;
    ASSERT_EQ(drawn.Height(), bitmap.Height()) << r.Name;
    for (int y = 0; y < drawn.Height(); ++y)
      for (int x = 0; x < drawn.Width(); ++x)
        ASSERT_EQ(drawn.Pixel(x, y), bitmap.Surface().Pixel(x, y)) << r.Name << " " << x << "," << y;
  }
}

TEST(CheckBoxPictures, AtOneTheFacesAreTheComposedThirteenByThirteenBoxes) {
  TBitmap inside;
  inside.LoadFromResourceName(HInstance, "CB_UNPRESS");
  TBitmap face;
  face.SetSize(13, 13);
  face.Canvas().Draw(1, 1, inside);
  face.Canvas().Brush().SetColor(kCheckFrameBlue);
  face.Canvas().FrameRect({0, 0, 13, 13});
  TSurface drawn = DrawCheckBoxFace(CheckBoxPicture::Unpress, kCheckFrameBlue, TScale());
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x) ASSERT_EQ(drawn.Pixel(x, y), face.Surface().Pixel(x, y)) << x << "," << y;
}

// Each picture fills what its inset leaves of the mapped box, so that nested pictures meet on
// four sides; at whole scales that is the picture's own side mapped.
TEST(CheckBoxPictures, EachFillsTheMappedBoxLessItsInsetAtEveryScale) {
  for (int q = TScale::kMinQuarters; q <= TScale::kMaxQuarters; ++q) {
    TScale s = TScale::FromQuarters(q);
    for (const Resource& r : kResources) {
      TSurface drawn = DrawCheckBoxPicture(r.Picture, s);
      EXPECT_EQ(drawn.Width(), s.Map(13) - 2 * s.Span(CheckBoxPictureInset(r.Picture))) << r.Name << " " << q;
      if (q % 4 == 0) {
        EXPECT_EQ(drawn.Width(), s.Map(CheckBoxPictureSide(r.Picture))) << r.Name << " " << q;
      }
      EXPECT_EQ(drawn.Height(), drawn.Width());
    }
    EXPECT_EQ(DrawCheckBoxFace(CheckBoxPicture::Press, kCheckFrameBlue, s).Width(), s.Map(13));
    EXPECT_EQ(DrawDisabledCheckBox(kCheckDisabledGrey, s).Width(), s.Map(13));
  }
}

// Every column of the tick holds one run of ink of the same length, and the tops of
// neighbouring columns differ by exactly one pixel: no row or column enlarged more than another.
TEST(CheckBoxPictures, TheTickHasEvenStepsAtEveryScale) {
  for (int q = TScale::kMinQuarters; q <= TScale::kMaxQuarters; ++q) {
    TSurface tick = DrawCheckBoxPicture(CheckBoxPicture::Flag, TScale::FromQuarters(q));
    const std::uint32_t key = 0xFF00FF;
    std::vector<int> tops;
    int thickness = -1;
    for (int x = 0; x < tick.Width(); ++x) {
      int top = -1, count = 0, runs = 0;
      for (int y = 0; y < tick.Height(); ++y) {
        bool ink = tick.Pixel(x, y) != key;
        if (ink && (y == 0 || tick.Pixel(x, y - 1) == key)) ++runs;
        if (ink && top < 0) top = y;
        count += ink;
      }
      ASSERT_EQ(runs, 1) << "quarters " << q << " column " << x;
      if (thickness < 0) thickness = count;
      ASSERT_EQ(count, thickness) << "quarters " << q << " column " << x;
      tops.push_back(top);
    }
    for (std::size_t i = 1; i < tops.size(); ++i) ASSERT_EQ(std::abs(tops[i] - tops[i - 1]), 1) << "quarters " << q;
    EXPECT_EQ(thickness, TScale::FromQuarters(q).Map(3)) << q;
  }
}

}  // namespace
