// The paint cycle: what is painted in which order, erasing, clipping, drawing at once, and
// presenting only what changed.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "tests/platform/ui/RecordingControl.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PngWriter.h"

namespace {

// Checks the paint cycle by letting controls on a small headless form log their Paint calls, and
// by reading back the presented rectangles and the screen's pixels. The fixture puts two
// overlapping graphic controls and a windowed one on a red panel, runs the first paint and then
// empties both records, so a test sees just what it caused itself. A test changes or invalidates
// something, usually calls Idle so that the loop paints and presents, and compares. Children's
// bounds are relative to the panel at 10,10, while presented rectangles and screen points are in
// the form's coordinates.
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

class PaintCycle : public ::testing::Test {
 protected:
  PaintCycle() {
    form = app.ShowForm(200, 100);
    ground = Graphic("ground", form, {0, 80, 200, 100});
    panel = new RecordingWindowed(form, log, "panel");
    panel->SetBounds(10, 10, 120, 60);
    panel->SetColor(Red);
    panel->SetParent(form);
    panel->LogPaint = true;
    lower = Graphic("lower", panel, {10, 10, 50, 30});
    // Shares the panel's area from 30,20 to 50,30 with lower, so repainting one of the two brings
    // in the other.
    upper = Graphic("upper", panel, {30, 20, 70, 40});
    inner = new RecordingWindowed(form, log, "inner");
    inner->SetBounds(80, 10, 30, 30);
    inner->SetParent(panel);
    inner->LogPaint = true;
    // The first paint must be over before the records are emptied, or its entries would mix with
    // those of the test.
    Idle();
    log.clear();
    Window().ClearPresented();
  }

  RecordingGraphic* Graphic(const AnsiString& name, TWinControl* parent, TRect r) {
    auto* c = new RecordingGraphic(form, log, name);
    c->SetBoundsRect(r);
    c->SetParent(parent);
    c->LogPaint = true;
    return c;
  }

  void Idle() { app.App().ProcessMessages(); }
  HeadlessWindow& Window() { return HeadlessApp::WindowOf(*form); }
  std::uint32_t ScreenPixel(int x, int y) { return Window().Screen().Pixel(x, y); }
  // TColor has red in its low byte, so the colour goes through ColorToPixel before it is compared
  // with a screen pixel. A mismatch also saves the whole screen as a picture.
  void ExpectScreen(int x, int y, TColor color) {
    EXPECT_EQ(ScreenPixel(x, y), ColorToPixel(color)) << "at " << x << "," << y;
    if (ScreenPixel(x, y) != ColorToPixel(color)) WritePng(Window().Screen(), TestOutputPath("PaintCycle.png"));
  }

  HeadlessApp app;
  EventLog log;
  TForm* form = nullptr;
  RecordingGraphic* ground = nullptr;
  RecordingWindowed* panel = nullptr;
  RecordingGraphic* lower = nullptr;
  RecordingGraphic* upper = nullptr;
  RecordingWindowed* inner = nullptr;
};

TEST_F(PaintCycle, ParentFirstThenGraphicChildrenInZOrderThenWindowedChildren) {
  form->Invalidate();
  EXPECT_TRUE(log.empty()) << "painting waits for the loop to go idle";
  Idle();
  EXPECT_EQ(log, (EventLog{"ground.paint", "panel.paint", "lower.paint", "upper.paint", "inner.paint"}));
}

TEST_F(PaintCycle, RepaintPaintsAndPresentsAtOnce) {
  // No Idle follows: the log entry and the presented rectangle must be there when Repaint returns.
  inner->Repaint();
  EXPECT_EQ(log, (EventLog{"inner.paint"}));
  EXPECT_FALSE(form->HasPendingPaint());
  ASSERT_EQ(Window().Presented().size(), 1u);
  EXPECT_EQ(Window().Presented()[0], (TRect{90, 20, 120, 50}));
}

TEST_F(PaintCycle, OnlyWhatIntersectsTheInvalidatedAreaIsPainted) {
  lower->Invalidate();
  Idle();
  // Without a window of its own lower needs the panel painted beneath it first, and upper follows
  // because it overlaps. The inner control starts at x 80, to the right of both.
  EXPECT_EQ(log, (EventLog{"panel.paint", "lower.paint", "upper.paint"}));
  log.clear();
  inner->Invalidate();
  Idle();
  EXPECT_EQ(log, (EventLog{"inner.paint"})) << "a windowed child clips its parent";
  log.clear();
  form->InvalidateRect({85, 15, 135, 35});  // half on the inner control, half beside it
  Idle();
  // On the form upper ends at x 80 and the rectangle starts at 85, so no graphic child is painted.
  EXPECT_EQ(log, (EventLog{"panel.paint", "inner.paint"}));
}

TEST_F(PaintCycle, OnlyTheChangedRectangleIsPresented) {
  upper->Invalidate();
  Idle();
  ASSERT_EQ(Window().Presented().size(), 1u);
  EXPECT_EQ(Window().Presented()[0], (TRect{40, 30, 80, 50}));
  Window().ClearPresented();
  Idle();
  EXPECT_TRUE(Window().Presented().empty()) << "nothing changed, nothing is presented";
}

// The panel's Paint draws nothing: what shows is its erased background, or, when it says it is
// opaque, what was there before.
TEST_F(PaintCycle, ANonOpaqueControlIsErasedWithItsColourAnOpaqueOneIsNot) {
  panel->SetColor(Blue);
  Idle();
  // This point is 5,5 in the panel, outside its children, so it shows the panel's own background.
  ExpectScreen(15, 15, Blue);
  panel->SetControlStyle(panel->ControlStyle() | csOpaque);
  panel->SetColor(Red);
  panel->Invalidate();
  Idle();
  ExpectScreen(15, 15, Blue);
}

TEST_F(PaintCycle, HiddenControlsAreNotPaintedAndTheirAreaIsRepainted) {
  upper->Hide();
  Idle();
  // lower is painted because it reaches into the area that upper gave up; inner does not touch it.
  EXPECT_EQ(log, (EventLog{"panel.paint", "lower.paint"}));
}

TEST_F(PaintCycle, AGraphicControlDrawsAtOnceClippedToItselfAndIsPresentedAfterTheEvent) {
  upper->OnClick = [this](TObject*) {
    TCanvas& canvas = upper->Canvas();
    canvas.Brush().SetColor(Green);
    canvas.FillRect({-100, -100, 100, 100});
  };
  // The point lies in lower too; upper gets the click because it is above it.
  app.Backend().Click(form->Window(), 50, 35);
  Idle();
  ExpectScreen(40, 30, Green);
  ExpectScreen(79, 49, Green);
  // The first pixel past the lower right corner of upper, which covers 40,30 to 80,50.
  ExpectScreen(80, 50, Red);
  // This pixel belongs to lower, whose Paint draws nothing, so the panel's red shows through.
  ExpectScreen(39, 30, Red);
}

TEST_F(PaintCycle, DrawingOnAControlWithoutParentFailsNamingIt) {
  RecordingGraphic loose(nullptr, log, "Loose");
  try {
    loose.Canvas().FillRect({0, 0, 1, 1});
    FAIL() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Control 'Loose' has no parent window");
  }
}

TEST_F(PaintCycle, ParentColourAndFontFollowUntilWrittenHere) {
  EXPECT_EQ(lower->Color(), Red);
  panel->SetColor(Blue);
  EXPECT_EQ(lower->Color(), Blue);
  lower->SetColor(Green);
  panel->SetColor(Red);
  EXPECT_EQ(lower->Color(), Green);
  EXPECT_FALSE(lower->ParentColor());

  panel->Font().SetHeight(-20);
  EXPECT_EQ(inner->Font().Height(), -20);
  EXPECT_TRUE(inner->ParentFont());
  // Writing just the colour detaches the whole font, which is why the height stays at -20 when the
  // panel's becomes -30.
  inner->Font().SetColor(Blue);
  EXPECT_FALSE(inner->ParentFont());
  panel->Font().SetHeight(-30);
  EXPECT_EQ(inner->Font().Height(), -20);
}

}  // namespace
