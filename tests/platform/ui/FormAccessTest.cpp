// A plain form's accessibility tree: only controls that describe themselves and are showing,
// children of a silent parent raised to the next element up, ids that never come back, the
// shortcut hook, and nothing reported without a client.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/text/Text1251.h"
#include "platform/ui/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks what an accessibility client sees of a form and what it can do there. The fixture puts a
// button inside a panel and a label beside it, shows the form, then takes its window and turns
// listening on. Tests look nodes up by the id from AccessIdentity, describing or acting on them
// through the form's AccessTree, and read the events the window collected. The form subclass
// claims one shortcut key and records the keys it is offered.
class ShortCutForm : public TForm {
 public:
  using TForm::TForm;
  bool IsShortCut(std::uint16_t key, TShiftState shift) override {
    keys.emplace_back(key, shift);
    // Only K is claimed; any other key is recorded and then goes on as usual.
    return key == 'K';
  }
  std::vector<std::pair<std::uint16_t, TShiftState>> keys;
};

class FormAccess : public ::testing::Test {
 protected:
  FormAccess() {
    form = new ShortCutForm(&app.App());
    form->SetBounds(100, 50, 200, 100);
    form->SetCaption("Form");
    panel = new TPanel(form);
    panel->SetBounds(100, 0, 100, 100);
    panel->SetParent(form);
    button = new TSpeedButton(form);
    button->SetName("Button");
    button->SetBounds(10, 10, 30, 20);
    button->SetHint("Go");
    button->SetParent(panel);
    label = new TLabel(form);
    label->SetName("Label");
    label->SetAutoSize(false);
    label->SetBounds(5, 5, 60, 15);
    label->SetCaption("&Fish && chips");
    label->SetParent(form);
    form->Show();
    app.App().ProcessMessages();
    // Taken after Show, when the form has its window. Listening has to be on too, since events
    // raised without a client are dropped.
    window = &HeadlessApp::WindowOf(*form);
    window->SetAccessListening(true);
  }
  // A failed lookup marks the test as failed but still returns a default node, so tests that
  // expect an id to be gone call Describe themselves.
  AccessNode Node(AccessId id) {
    AccessNode node;
    EXPECT_TRUE(form->AccessTree().Describe(id, node));
    return node;
  }

  HeadlessApp app;
  ShortCutForm* form = nullptr;
  TPanel* panel = nullptr;
  TSpeedButton* button = nullptr;
  TLabel* label = nullptr;
  HeadlessWindow* window = nullptr;
};

TEST_F(FormAccess, TheWindowHoldsWhatDescribesItselfThroughSilentParents) {
  EXPECT_EQ(window->AccessTree(), &form->AccessTree());
  AccessNode root = Node(kAccessWindowId);
  EXPECT_EQ(root.Name, "Form");
  EXPECT_EQ(root.Bounds, (TRect{100, 50, 300, 150}));
  // The panel does not describe itself, so its button appears directly under the window. The label
  // comes first although it was parented after the panel, and the alert node closes the list.
  EXPECT_EQ(root.Children, (std::vector<AccessId>{label->AccessIdentity(), button->AccessIdentity(), kAccessAlertId}));
  AccessNode b = Node(button->AccessIdentity());
  EXPECT_EQ(b.Role, AccessRole::Button);
  EXPECT_EQ(b.Name, "Go");  // no caption: the hint
  EXPECT_EQ(b.Parent, kAccessWindowId);
  // Bounds are in screen coordinates: form 100 plus panel 100 plus 10 gives 210 across, 50 plus 0
  // plus 10 gives 60 down, and the size 30 by 20 gives the far corner 240, 80.
  EXPECT_EQ(b.Bounds, (TRect{210, 60, 240, 80}));
  // While accelerators are shown, a single & is dropped and && reads as one; with them off, the
  // caption is reported as it stands.
  EXPECT_EQ(Node(label->AccessIdentity()).Name, "Fish & chips");
  label->SetShowAccelChar(false);
  EXPECT_EQ(Node(label->AccessIdentity()).Name, "&Fish && chips");

  // Pressed, the button clicks.
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_TRUE(form->AccessTree().Act(button->AccessIdentity(), AccessAction::Press));
  // An action the button does not support returns false and must not click, so the count stays at
  // 1.
  EXPECT_FALSE(form->AccessTree().Act(button->AccessIdentity(), AccessAction::Toggle));
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormAccess, HiddenOrFreedControlsAreGoneAndTheirIdsAreNotGivenAgain) {
  const AccessId id = button->AccessIdentity();
  AccessNode node;
  // The button's own visibility is not touched; a hidden parent is enough to make its id unknown
  // to both Describe and Act.
  panel->Hide();
  EXPECT_FALSE(form->AccessTree().Describe(id, node));
  EXPECT_FALSE(form->AccessTree().Act(id, AccessAction::Press));
  panel->Show();
  EXPECT_TRUE(form->AccessTree().Describe(id, node));
  // Moved out of its parent's sight, it is gone too.
  button->SetLeft(200);
  // The button now spans 200 to 230 in a panel only 100 wide, so no part of it shows.
  EXPECT_FALSE(form->AccessTree().Describe(id, node));
  delete button;
  auto* another = new TSpeedButton(form);
  another->SetBounds(10, 10, 30, 20);
  another->SetParent(panel);
  // The new button takes the old one's place, but a client still holding the old id must not reach
  // it.
  EXPECT_NE(another->AccessIdentity(), id);
  EXPECT_FALSE(form->AccessTree().Describe(id, node));
  EXPECT_TRUE(form->AccessTree().Describe(another->AccessIdentity(), node));
}

TEST_F(FormAccess, AShortcutKeyGoesNoFurtherAndNeitherDoesTheTextItTypes) {
  int typed = 0;
  form->OnKeyPress = [&](TObject*, char&) { ++typed; };
  app.Backend().KeyDown(window, 'K', ssCtrl);
  // The 'k' belongs to the claimed Ctrl+K and is swallowed with it. Ctrl+J is offered but not
  // claimed, so its 'j' reaches OnKeyPress and typed ends at 1.
  app.Backend().Type(window, "k");
  app.Backend().KeyUp(window, 'K', ssCtrl);
  app.Backend().KeyDown(window, 'J', ssCtrl);
  app.Backend().Type(window, "j");
  app.Backend().KeyUp(window, 'J', ssCtrl);
  app.App().ProcessMessages();
  EXPECT_EQ(form->keys, (std::vector<std::pair<std::uint16_t, TShiftState>>{{'K', ssCtrl}, {'J', ssCtrl}}));
  EXPECT_EQ(typed, 1);
}

TEST_F(FormAccess, EventsGoOutOnlyWhileAClientListensAndOnlyForElements) {
  form->RaiseAccess(*button, AccessEventKind::ValueChanged);
  form->RaiseAccess(*panel, AccessEventKind::ValueChanged);  // not an element
  form->Announce("Hello");
  window->SetAccessListening(false);
  form->RaiseAccess(*button, AccessEventKind::ValueChanged);
  form->Announce("Nobody");
  // Of the five calls two get through: the button's change and "Hello". The panel is not an
  // element, and the last two come after listening was turned off.
  ASSERT_EQ(window->AccessEvents().size(), 2u);
  EXPECT_EQ(window->AccessEvents()[0].Id, button->AccessIdentity());
  EXPECT_EQ(window->AccessEvents()[1].Kind, AccessEventKind::Announcement);
  EXPECT_EQ(window->AccessEvents()[1].Text, "Hello");
}

}  // namespace
