// The pointer over the main window: the I-beam over each of the five number boxes, the arrow
// again as soon as it leaves one.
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

}  // namespace
