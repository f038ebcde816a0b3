// The pointer's shape follows the control under it: the control's own Cursor, its parent's for
// a control without a window, the window class's (the edit window's I-beam) otherwise, and the
// shape of the control that holds the mouse while it does.
#include <gtest/gtest.h>

#include "platform/widgets/EditWindow.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Moves a headless mouse over an edit, a label and two panels and compares the list of shapes the
// backend was asked for with the expected one. The small edit control here exists to put a real
// "EDIT" window under the pointer. The fixture places the controls side by side, MoveTo points
// into one of them and runs the loop, and Asked returns the requests so far. That list grows
// through a whole test, so each expectation includes the earlier shapes.
class TPlainEdit : public TWinControl {
 public:
  explicit TPlainEdit(TComponent* owner) : TWinControl(owner) { RegisterEditWindowClass(); }

 protected:
  // The base fills in the parameters first; CreateSubClass then bases the window on the class that
  // the constructor registered.
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "EDIT");
  }
};

class PointerShapes : public ::testing::Test {
 protected:
  PointerShapes() {
    form = app.ShowForm(300, 100);
    panel = Place(new TPanel(form), form, 0, 0, 300, 100);
    edit = Place(new TPlainEdit(form), panel, 10, 10, 80, 21);
    label = Place(new TLabel(form), panel, 100, 10, 80, 21);
    button = Place(new TPanel(form), panel, 190, 10, 80, 21);
    Idle();
  }
  template <class C>
  C* Place(C* control, TWinControl* parent, int left, int top, int width, int height) {
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
  }
  void Idle() { app.App().ProcessMessages(); }
  // Five pixels in from the control's corner. For the large panel that is 5,5, clear of its
  // children, which start at 10,10.
  void MoveTo(const TControl& control) {
    TPoint p = control.FormOrigin();
    app.Backend().MouseMove(form->Window(), p.X + 5, p.Y + 5);
    Idle();
  }
  const std::vector<PointerShape>& Asked() { return app.Backend().PointerShapes(); }

  HeadlessApp app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TPlainEdit* edit = nullptr;
  TLabel* label = nullptr;
  TPanel* button = nullptr;
};

TEST_F(PointerShapes, EachControlShowsItsShapeAndTheBackendIsAskedOnlyOnAChange) {
  panel->SetCursor(crCross);
  button->SetCursor(crHandPoint);
  struct Case {
    TControl* Control;
    PointerShape Expected;
  } cases[] = {
      {edit, PointerShape::IBeam},  // crDefault: the edit window's class shape
      {panel, PointerShape::Cross},
      {label, PointerShape::Cross},  // crDefault without a window: its parent's
      {button, PointerShape::Hand},
      {edit, PointerShape::IBeam},
  };
  std::vector<PointerShape> expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    MoveTo(*cases[i].Control);
    // The second move stays on the same control and must not add a request.
    MoveTo(*cases[i].Control);
    // Equal neighbours merge: the label after the panel adds no second Cross, so the full list is
    // IBeam, Cross, Hand, IBeam.
    if (expected.empty() || expected.back() != cases[i].Expected) expected.push_back(cases[i].Expected);
    EXPECT_EQ(Asked(), expected) << "case " << i;
  }
  edit->SetCursor(crArrow);
  // The pointer has not moved: a new cursor for the control beneath it must take effect by itself.
  Idle();
  expected.push_back(PointerShape::Arrow);
  EXPECT_EQ(Asked(), expected);
}

TEST_F(PointerShapes, ThePlainWindowShowsTheArrowAndLeavingTheProgramGivesTheArrowBack) {
  MoveTo(*edit);
  MoveTo(*panel);
  MoveTo(*edit);
  app.Backend().PointerLeave();
  Idle();
  EXPECT_EQ(Asked(), (std::vector<PointerShape>{PointerShape::IBeam, PointerShape::Arrow, PointerShape::IBeam,
                                               PointerShape::Arrow}));
}

TEST_F(PointerShapes, TheControlThatHoldsTheMouseKeepsItsShape) {
  MoveTo(*edit);
  TPoint p = edit->FormOrigin();
  app.Backend().MouseDown(form->Window(), p.X + 5, p.Y + 5);
  Idle();
  ASSERT_EQ(app.App().CaptureControl(), edit);
  // The pointer is over the panel now, but the edit still holds the mouse, so no Arrow is
  // requested.
  MoveTo(*panel);
  EXPECT_EQ(Asked(), std::vector<PointerShape>{PointerShape::IBeam});
  // The point is on the panel, below the button, which ends at y 31. Letting go must bring the
  // panel's shape without another move.
  app.Backend().MouseUp(form->Window(), 200, 50);
  Idle();
  EXPECT_EQ(Asked(), (std::vector<PointerShape>{PointerShape::IBeam, PointerShape::Arrow}));
}

}  // namespace
