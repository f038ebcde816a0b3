// The check box on screens of every quarter scale, at places whose units map to pixels in each
// way: the frame as wide on four sides, the hover ring right inside it on four sides, and every
// mark inside the ring's hole, as at 1 and 2.
#include <gtest/gtest.h>

#include <string>

#include "controls/Palette.h"
#include "controls/XPCheckBox.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SurfacePicture.h"

namespace {

// The pixels of a box that differ between two pictures of it, as a bounding rectangle.
TRect Differing(const TSurface& a, const TSurface& b) {
  TRect r{a.Width(), a.Height(), 0, 0};
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

// How many pixels of `pixel` run in from each side along the middle row and column.
struct Sides {
  int left = 0, top = 0, right = 0, bottom = 0;
};
Sides RunsOf(const TSurface& s, std::uint32_t pixel) {
  Sides runs;
  const int my = s.Height() / 2, mx = s.Width() / 2;
  while (runs.left < s.Width() && s.Pixel(runs.left, my) == pixel) ++runs.left;
  while (runs.right < s.Width() && s.Pixel(s.Width() - 1 - runs.right, my) == pixel) ++runs.right;
  while (runs.top < s.Height() && s.Pixel(mx, runs.top) == pixel) ++runs.top;
  while (runs.bottom < s.Height() && s.Pixel(mx, s.Height() - 1 - runs.bottom) == pixel) ++runs.bottom;
  return runs;
}

class XPCheckBoxScale : public ::testing::TestWithParam<int> {
 protected:
  XPCheckBoxScale() : scale(TScale::FromQuarters(GetParam())), app(scale) {
    form = app.ShowForm(80, 40);
    window = &HeadlessApp::WindowOf(*form);
  }
  ~XPCheckBoxScale() override { SaveSurfaceIfFailed(window->Screen()); }

  // The 13-unit box of a check box whose left edge is at `left` units, as the screen shows it.
  TSurface Box(TXPCheckBox& box, TXPCheckBoxState state, bool enabled, bool hover) {
    box.SetState(state);
    box.SetEnabled(enabled);
    const TPoint over = scale.Map(TPoint{box.Left() + 6, box.Top() + 8});
    if (hover) app.Backend().MouseMove(window, over.X, over.Y);
    else app.Backend().MouseMove(window, 1, 1);
    app.App().ProcessMessages();
    form->Update();
    // The face is a picture drawn for the scale: Map(13) pixels from its mapped corner.
    const TPoint corner = scale.Map(TPoint{box.Left(), box.Top() + 2});
    const TRect r{corner.X, corner.Y, corner.X + scale.Map(13), corner.Y + scale.Map(13)};
    TSurface out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x) out.SetPixel(x, y, window->Screen().Pixel(r.Left + x, r.Top + y));
    return out;
  }

  TScale scale;
  HeadlessApp app;
  TForm* form = nullptr;
  HeadlessWindow* window = nullptr;
};

TEST_P(XPCheckBoxScale, FrameRingAndMarksNestOnFourSidesWhereverTheBoxLies) {
  for (int left = 3; left < 7; ++left) {
    SCOPED_TRACE("quarters " + std::to_string(GetParam()) + " left " + std::to_string(left));
    auto* box = new TXPCheckBox(form);
    box->SetParent(form);
    box->SetBounds(left, 5 + left, 40, 17);
    const TSurface face = Box(*box, cbUnchecked, true, false);
    const TSurface ring = Box(*box, cbUnchecked, true, true);

    const Sides frame = RunsOf(face, ColorToPixel(kCheckFrameBlue));
    EXPECT_GT(frame.left, 0);
    EXPECT_EQ(frame.right, frame.left);
    EXPECT_EQ(frame.top, frame.left);
    EXPECT_EQ(frame.bottom, frame.left);

    // The ring starts where the frame ends, on every side.
    const TRect inside{frame.left, frame.top, face.Width() - frame.right, face.Height() - frame.bottom};
    EXPECT_EQ(Differing(face, ring), inside);
    const TSurface ringOnly = [&] {
      TSurface s = ring;
      for (int y = inside.Top; y < inside.Bottom; ++y)
        for (int x = inside.Left; x < inside.Right; ++x)
          if (ring.Pixel(x, y) == face.Pixel(x, y)) s.SetPixel(x, y, 0);
      return s;
    }();
    // Ring widths, with the frame counted on each side.
    Sides both{};
    const int my = ringOnly.Height() / 2, mx = ringOnly.Width() / 2;
    while (ringOnly.Pixel(both.left, my) != 0) ++both.left;
    while (ringOnly.Pixel(ringOnly.Width() - 1 - both.right, my) != 0) ++both.right;
    while (ringOnly.Pixel(mx, both.top) != 0) ++both.top;
    while (ringOnly.Pixel(mx, ringOnly.Height() - 1 - both.bottom) != 0) ++both.bottom;
    EXPECT_GT(both.left, frame.left);
    EXPECT_EQ(both.right, both.left);
    EXPECT_EQ(both.top, both.left);
    EXPECT_EQ(both.bottom, both.left);
    const TRect hole{both.left, both.top, face.Width() - both.right, face.Height() - both.bottom};

    for (TXPCheckBoxState state : {cbChecked, cbGrayed}) {
      const TRect mark = Differing(ring, Box(*box, state, true, true));
      EXPECT_FALSE(mark.IsEmpty()) << state;
      EXPECT_EQ(mark.Intersect(hole), mark) << state;
      // The grayed square fills the hole.
      if (state == cbGrayed) {
        EXPECT_EQ(mark, hole);
      }
    }
    const TSurface disabled = Box(*box, cbUnchecked, false, false);
    const Sides outline = RunsOf(disabled, ColorToPixel(kCheckDisabledGrey));
    EXPECT_EQ(outline.left, frame.left);
    EXPECT_EQ(outline.right, frame.left);
    EXPECT_EQ(outline.top, frame.left);
    EXPECT_EQ(outline.bottom, frame.left);
    for (TXPCheckBoxState state : {cbChecked, cbGrayed}) {
      const TRect mark = Differing(disabled, Box(*box, state, false, false));
      EXPECT_FALSE(mark.IsEmpty()) << state;
      EXPECT_EQ(mark.Intersect(hole), mark) << state;
    }
    delete box;
  }
}

INSTANTIATE_TEST_SUITE_P(Quarters, XPCheckBoxScale, ::testing::Range(4, 17));

}  // namespace
