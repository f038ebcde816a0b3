// Dragging: a press of any mouse button on a free spot of the panel, a caption of the settings
// area or a separator line gives up the mouse and asks the system to move the window; the
// tiles, buttons, edit boxes and check box are not handles.
#include <vector>

#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "tests/app/MainWindowTest.h"

namespace {

constexpr TMouseButton kButtons[] = {mbLeft, mbRight, mbMiddle};

class MainWindowDrag : public MainWindowTest {
 protected:
  MainWindowDrag() {
    CreateAndShow();
    Click(*form->SetupButton);  // the settings area is seen only in the expanded view
  }

  // Presses and releases at a point; returns how many moves it asked for.
  int MovesFrom(TPoint p, TMouseButton button) {
    int before = window->MoveRequests();
    Press(p, button);
    int asked = window->MoveRequests() - before;
    if (asked) {
      EXPECT_EQ(app.App().CaptureControl(), nullptr) << "the press gave up the mouse";
      EXPECT_EQ(app.Backend().Capture(), nullptr);
    }
    Release(p, button);
    return asked;
  }
};

TEST_F(MainWindowDrag, EachOfTheTenHandlesWithAnyButtonAsksForOneMove) {
  struct Handle {
    TControl* Control;
    TPoint Point;
  };
  const std::vector<Handle> handles{
      {form->XPPanel, {82, 25}},  // between the tiles and the buttons
      {form->XPPanel, {1, 1}},    // on the outline
      {form->XPPanel, {60, 41}},  // in the gap between the tile rows
      {form->Label18, At(*form->Label18)}, {form->Label19, At(*form->Label19)}, {form->Label20, At(*form->Label20)},
      {form->Label21, At(*form->Label21)}, {form->Label22, At(*form->Label22)}, {form->Label23, At(*form->Label23)},
      {form->Label24, At(*form->Label24)}, {form->Panel6, At(*form->Panel6, 10, 1)},
      {form->Panel7, At(*form->Panel7, 10, 1)},
  };
  for (const Handle& h : handles) {
    for (TMouseButton button : kButtons) {
      EXPECT_EQ(MovesFrom(h.Point, button), 1) << h.Control->Name() << " at " << h.Point.X << "," << h.Point.Y
                                               << " with button " << button;
    }
  }
  EXPECT_TRUE(form->Visible());
}

TEST_F(MainWindowDrag, TilesButtonsEditsAndTheCheckBoxAreNoHandles) {
  form->XPCheckBox1->SetChecked(false);
  for (TControl* control : std::vector<TControl*>{form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                                                  form->SpeedButton4, form->PauseButton, form->TimerMinEdit,
                                                  form->TimerSecEdit, form->XPEdit1, form->XPEdit2, form->XPEdit3,
                                                  form->XPCheckBox1}) {
    for (TMouseButton button : kButtons) EXPECT_EQ(MovesFrom(At(*control), button), 0) << control->Name();
  }
  EXPECT_EQ(MovesFrom(At(*form->SelButton1), mbRight), 0);
  EXPECT_EQ(MovesFrom(At(*form->SetupButton), mbRight), 0);
}

// The move itself belongs to the system; the backend reports where the window went.
TEST_F(MainWindowDrag, TheWindowTakesThePlaceTheSystemMovedItTo) {
  app.Backend().MoveWindow(window, 300, 250);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), 300);
  EXPECT_EQ(form->Top(), 250);
}

}  // namespace
