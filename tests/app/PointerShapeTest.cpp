// The pointer over the main window: the I-beam over each of the five number boxes, the arrow
// again as soon as it leaves one, and over the 2-pixel sunken edge that the box's frame covers.
#include "tests/app/MainWindowTest.h"

namespace {

class MainWindowPointer : public MainWindowTest {};

TEST_F(MainWindowPointer, TheIBeamOverEachNumberBoxAndTheArrowOffIt) {
  CreateAndShow();
  Click(*form->SetupButton);
  TXPEdit* boxes[] = {form->TimerMinEdit, form->TimerSecEdit, form->XPEdit1, form->XPEdit2, form->XPEdit3};
  for (TXPEdit* box : boxes) {
    app.Backend().ClearRecords();
    TPoint inside = At(*box);
    app.Backend().MouseMove(window, inside.X, inside.Y);
    app.App().ProcessMessages();
    EXPECT_EQ(app.Backend().PointerShapes(), std::vector<PointerShape>{PointerShape::IBeam}) << box->Name();
    // Just below the box: the panel.
    app.Backend().MouseMove(window, inside.X, box->FormOrigin().Y + box->Height());
    app.App().ProcessMessages();
    EXPECT_EQ(app.Backend().PointerShapes(), (std::vector<PointerShape>{PointerShape::IBeam, PointerShape::Arrow}))
        << box->Name();
  }
}

TEST_F(MainWindowPointer, TheArrowOverTheBoxsTwoPixelEdge) {
  CreateAndShow();
  Click(*form->SetupButton);
  const TXPEdit& box = *form->TimerMinEdit;
  const int w = box.Width(), h = box.Height(), mx = w / 2, my = h / 2;
  struct Case {
    int X, Y;
    PointerShape Shape;
  } cases[] = {
      {0, my, PointerShape::Arrow},     {1, my, PointerShape::Arrow},     {2, my, PointerShape::IBeam},
      {w - 3, my, PointerShape::IBeam}, {w - 2, my, PointerShape::Arrow}, {w - 1, my, PointerShape::Arrow},
      {mx, 1, PointerShape::Arrow},     {mx, 2, PointerShape::IBeam},     {mx, h - 3, PointerShape::IBeam},
      {mx, h - 2, PointerShape::Arrow},
  };
  for (const Case& c : cases) {
    // From the middle of the text area each time, so that every point asks for its own shape.
    app.Backend().MouseMove(window, box.FormOrigin().X + mx, box.FormOrigin().Y + my);
    app.App().ProcessMessages();
    app.Backend().MouseMove(window, box.FormOrigin().X + c.X, box.FormOrigin().Y + c.Y);
    app.App().ProcessMessages();
    EXPECT_EQ(app.App().MouseControl(), &box);
    ASSERT_FALSE(app.Backend().PointerShapes().empty());
    EXPECT_EQ(app.Backend().PointerShapes().back(), c.Shape) << c.X << "," << c.Y;
  }
}

}  // namespace
