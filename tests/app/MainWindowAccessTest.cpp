// The main window as a screen reader sees it through the headless backend: the elements with
// their roles, names, values, states, bounds and actions, compact and widened, and the events
// that a change of state reports (and that a tick never does).
#include <tuple>

#include "platform/text/Text1251.h"
#include "tests/app/MainWindowTest.h"

namespace {

// The literals here are UTF-8, while the nodes hold AnsiString text; both sides of a comparison
// must be in the same encoding.
AnsiString Ru(const char* utf8) { return Utf8ToAnsi(utf8); }

// What one element must report. Name and Value are UTF-8 and go through Ru when compared. Bounds
// are missing because they depend on the scale; MainWindowAccessScale checks them.
struct Expected {
  const char* AutomationId;
  AccessRole Role;
  const char* Name;
  const char* Value;
  AccessStates States;
  AccessActions Actions;
  const char* Shortcut;
};

constexpr AccessStates kShown = asVisible | asEnabled;

// In the order of the window's children, which ExpectElements compares by index. The widened test
// also relies on SetupButton being at index 4.
const Expected kCompact[] = {
    {"SpeedButton1", AccessRole::Button, "Таймер 1", "остановлен", kShown, aaPress, "Ctrl+1"},
    {"SpeedButton2", AccessRole::Button, "Таймер 2", "остановлен", kShown, aaPress, "Ctrl+2"},
    {"SpeedButton3", AccessRole::Button, "Таймер 3", "остановлен", kShown, aaPress, "Ctrl+3"},
    {"SpeedButton4", AccessRole::Button, "Таймер 4", "остановлен", kShown, aaPress, "Ctrl+4"},
    {"SetupButton", AccessRole::ToggleButton, "Настройки", "", kShown | asExpandable, aaPress | aaToggle, "Ctrl+S"},
    {"PauseButton", AccessRole::ToggleButton, "Пауза", "", kShown | asCheckable, aaPress | aaToggle, "Ctrl+P"},
    {"SelButton1", AccessRole::Button, "Закрыть", "", kShown, aaPress, "Ctrl+W"},
};

constexpr AccessStates kBox = kShown | asFocusable | asEditable;
// These follow the compact elements in the widened window, so an entry's index among the children
// is 7 more than here: XPEdit1 is child 8 and TimerMinEdit child 12.
const Expected kSettings[] = {
    {"XPCheckBox1", AccessRole::CheckBox, "Пищалка", "", kShown | asFocusable | asCheckable | asChecked,
     aaToggle | aaFocus, ""},
    {"XPEdit1", AccessRole::Edit, "Повторов", "3", kBox, aaFocus | aaSetText, ""},
    {"XPEdit2", AccessRole::Edit, "Частота", "2600", kBox, aaFocus | aaSetText, ""},
    {"XPEdit3", AccessRole::Edit, "Задержка", "50", kBox, aaFocus | aaSetText, ""},
    {"Label18", AccessRole::Label, "Таймер", "", kShown, 0, ""},
    {"TimerMinEdit", AccessRole::Edit, "Минуты", "10", kBox | asFocused, aaFocus | aaSetText, ""},  // the first box
    {"TimerSecEdit", AccessRole::Edit, "Секунды", "0", kBox, aaFocus | aaSetText, ""},
};

// Drives the window through its accessibility tree, as a client would, and records the events that
// it raises.
class MainWindowAccess : public MainWindowTest {
 protected:
  // Listening starts after the window is shown, and the events of the first second are dropped, so
  // each test begins with an empty record and a settled window.
  explicit MainWindowAccess(TScale scale = {}) : MainWindowTest(scale) {
    CreateAndShow();
    window->SetAccessListening(true);
    RunFor(1000);  // the first tick hides the labels "00"
    window->ClearAccessEvents();
  }

  AccessRoot& Tree() { return *window->AccessTree(); }
  // Uses EXPECT because ASSERT cannot leave a function that returns a value. An unknown id fails
  // the test, and the caller goes on with whatever the node then holds.
  AccessNode Node(AccessId id) {
    AccessNode node;
    EXPECT_TRUE(Tree().Describe(id, node)) << "no element " << id;
    return node;
  }
  // The id of the window's element with that automation id; kAccessNone when it is not there.
  AccessId Element(const char* automationId) {
    // Searches the window's direct children and describes each in turn. Ids are looked up anew on
    // each call, so an element that has just appeared is found.
    for (AccessId id : Node(kAccessWindowId).Children)
      if (Node(id).AutomationId == automationId) return id;
    return kAccessNone;
  }
  // A missing element arrives here as kAccessNone, so the failure is reported by the lookup by id.
  AccessNode Node(const char* automationId) { return Node(Element(automationId)); }
  // Returns the tree's own answer, then lets the application handle its pending messages, so that
  // the effects and events of the action can be checked right after the call.
  bool Act(const char* automationId, AccessAction action, const AnsiString& text = {}) {
    const bool done = Tree().Act(Element(automationId), action, text);
    app.App().ProcessMessages();
    return done;
  }
  // Keeps the kind, the element and the changed states, which makes a whole sequence comparable in
  // one line. The event's text is left out; tests that need it read it from the window's own
  // record.
  std::vector<std::tuple<AccessEventKind, AccessId, AccessStates>> Events() const {
    std::vector<std::tuple<AccessEventKind, AccessId, AccessStates>> events;
    for (const AccessEventData& e : window->AccessEvents()) events.emplace_back(e.Kind, e.Id, e.Changed);
    return events;
  }
  // A full press and release, with Ctrl unless told otherwise. No typed character is sent; tests
  // that need one call Type themselves.
  void Key(std::uint16_t key, TShiftState shift = ssCtrl) {
    app.Backend().KeyDown(window, key, shift);
    app.Backend().KeyUp(window, key, shift);
    app.App().ProcessMessages();
  }
  // Compares by position, so it also proves the order of the elements. The size check comes first,
  // since the loop uses one index for both lists. An ASSERT here ends this function but not the
  // test that called it.
  void ExpectElements(const std::vector<AccessId>& ids, const std::vector<Expected>& expected) {
    ASSERT_EQ(ids.size(), expected.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const Expected& e = expected[i];
      SCOPED_TRACE(e.AutomationId);
      AccessNode node;
      ASSERT_TRUE(Tree().Describe(ids[i], node));
      EXPECT_EQ(node.Id, ids[i]);
      EXPECT_EQ(node.Parent, kAccessWindowId);
      EXPECT_EQ(node.AutomationId, e.AutomationId);
      EXPECT_EQ(node.Role, e.Role);
      EXPECT_EQ(node.Name, Ru(e.Name));
      EXPECT_EQ(node.Value, Ru(e.Value));
      EXPECT_EQ(node.States, e.States);
      EXPECT_EQ(node.Actions, e.Actions);
      EXPECT_EQ(node.Shortcut, e.Shortcut);
      EXPECT_TRUE(node.Children.empty());
    }
  }
};

TEST_F(MainWindowAccess, TheCompactWindowHoldsTheTilesAndTheThreeButtonsThenItsHiddenAlert) {
  AccessNode root = Node(kAccessWindowId);
  EXPECT_EQ(root.Role, AccessRole::Window);
  EXPECT_EQ(root.Name, "Zorvik");
  EXPECT_EQ(root.Parent, kAccessNone);
  // Other states may be set as well; the mask picks out the three that matter here.
  EXPECT_EQ(root.States & (asVisible | asActive | asFocused), asVisible | asActive | asFocused);
  ASSERT_EQ(root.Children.size(), std::size(kCompact) + 1);
  EXPECT_EQ(root.Children.back(), kAccessAlertId);
  // The alert is the last child and is checked on its own below, so it is taken off before the
  // rest is compared with the table.
  root.Children.pop_back();
  ExpectElements(root.Children, {std::begin(kCompact), std::end(kCompact)});

  AccessNode alert = Node(kAccessAlertId);
  EXPECT_EQ(alert.Role, AccessRole::Notification);
  EXPECT_EQ(alert.Parent, kAccessWindowId);
  EXPECT_EQ(alert.Name, "");
  EXPECT_FALSE(alert.States & asVisible);
  // With no box to hold the focus, the window itself is the focused element.
  EXPECT_EQ(Tree().Focused(), kAccessWindowId);
}

TEST_F(MainWindowAccess, TheWidenedWindowAddsTheSwitchAndTheBoxesByTheirCaptionsAndLosesThemAgain) {
  ASSERT_TRUE(Act("SetupButton", AccessAction::Toggle));
  EXPECT_TRUE(Node("SetupButton").States & asExpanded);
  std::vector<AccessId> ids = Node(kAccessWindowId).Children;
  // The boxes are inserted before the alert, which stays last and is dropped here again.
  ids.pop_back();
  std::vector<Expected> expected(std::begin(kCompact), std::end(kCompact));
  expected[4].States |= asExpanded;
  expected.insert(expected.end(), std::begin(kSettings), std::end(kSettings));
  ExpectElements(ids, expected);
  // The order matters too: the button's state, then the new children, then the wider window, then
  // the focus, which goes to child 12, the minutes box.
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::StateChanged, ids[4], asExpanded},
                                          {AccessEventKind::ChildrenChanged, kAccessWindowId, 0},
                                          {AccessEventKind::BoundsChanged, kAccessWindowId, 0},
                                          {AccessEventKind::FocusChanged, ids[12], 0}}));
  EXPECT_EQ(Tree().Focused(), ids[12]);

  // Hidden again, the boxes are gone: a client that kept one finds nothing and can do nothing.
  const AccessId box = ids[8];
  // The id of XPEdit1 is kept from before, as a client might keep it; the record is cleared so
  // that what follows belongs to the narrowing alone.
  window->ClearAccessEvents();
  ASSERT_TRUE(Act("SetupButton", AccessAction::Press));
  // Press on the button undoes what Toggle did, and the focus returns to the window as the last
  // event.
  EXPECT_EQ(Events().back(), std::make_tuple(AccessEventKind::FocusChanged, kAccessWindowId, AccessStates{0}));
  EXPECT_EQ(Tree().Focused(), kAccessWindowId);
  AccessNode gone;
  EXPECT_FALSE(Tree().Describe(box, gone));
  EXPECT_FALSE(Tree().Act(box, AccessAction::SetText, "7"));
  EXPECT_EQ(Node(kAccessWindowId).Children.size(), std::size(kCompact) + 1);
  // Ids that belong to no element are refused in the same way as the id of a hidden one.
  EXPECT_FALSE(Tree().Describe(123456, gone));
  EXPECT_FALSE(Tree().Act(-5, AccessAction::Press));
}

TEST_F(MainWindowAccess, ATileStartedCountsInItsValueWithoutAnEventPerTickAndRunsOutOnceAnnounced) {
  form->TimerMinEdit->SetText("1");
  form->TimerSecEdit->SetText("2");
  // Cleared after the boxes are filled, so that nothing from the set-up counts as an event of the
  // start.
  window->ClearAccessEvents();
  const AccessId tile = Element("SpeedButton2");
  ASSERT_TRUE(Act("SpeedButton2", AccessAction::Press));
  EXPECT_EQ(Node(tile).Value, Ru("1 мин 2 с"));
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::ValueChanged, tile, 0}}));

  window->ClearAccessEvents();
  // 62 seconds less two ticks leaves exactly a minute, and the seconds are then left out of the
  // value. One tick later the minutes are left out instead.
  RunFor(2000);
  EXPECT_EQ(Node(tile).Value, Ru("1 мин"));
  RunFor(1000);
  EXPECT_EQ(Node(tile).Value, Ru("59 с"));
  RunFor(58000);
  EXPECT_EQ(Node(tile).Value, Ru("1 с"));
  // 61 ticks have passed and changed the value each second, yet none was reported; a client that
  // wants the time reads the value.
  EXPECT_TRUE(window->AccessEvents().empty());

  // The tile runs out on the tick after 0, the 63rd since it was started at 62 seconds.
  RunFor(2000);  // 0 s, then run out
  EXPECT_EQ(Node(tile).Value, Ru("время вышло"));
  // The alert has its text before it becomes visible, and the announcement comes last, when the
  // tile's value has changed as well.
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::NameChanged, kAccessAlertId, 0},
                                          {AccessEventKind::StateChanged, kAccessAlertId, asVisible},
                                          {AccessEventKind::ValueChanged, tile, 0},
                                          {AccessEventKind::Announcement, kAccessAlertId, 0}}));
  EXPECT_EQ(window->AccessEvents().back().Text, Ru("Таймер 2: время вышло"));
  EXPECT_EQ(Node(kAccessAlertId).Name, Ru("Таймер 2: время вышло"));
  EXPECT_TRUE(Node(kAccessAlertId).States & asVisible);
  RunFor(5000);
  // Five more seconds add nothing to the four events: the end is announced once.
  EXPECT_EQ(window->AccessEvents().size(), 4u);

  // Started again, the tile counts and the alert has nothing more to say.
  window->ClearAccessEvents();
  ASSERT_TRUE(Act("SpeedButton2", AccessAction::Press));
  EXPECT_EQ(Node(tile).Value, Ru("1 мин 2 с"));
  EXPECT_FALSE(Node(kAccessAlertId).States & asVisible);
  // The same alert events as at the end of the time, since the event names the state that changed
  // and not its new value; the check above shows that the alert is now hidden. There is no
  // announcement.
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::NameChanged, kAccessAlertId, 0},
                                          {AccessEventKind::StateChanged, kAccessAlertId, asVisible},
                                          {AccessEventKind::ValueChanged, tile, 0}}));
  // Stopped, it says so.
  window->ClearAccessEvents();
  // A press on a running tile stops it, and that is a single event.
  ASSERT_TRUE(Act("SpeedButton2", AccessAction::Press));
  EXPECT_EQ(Node(tile).Value, Ru("остановлен"));
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::ValueChanged, tile, 0}}));
}

TEST_F(MainWindowAccess, PauseIsAPressedToggleAndTheRunningTilesSayItInTheirValues) {
  ASSERT_TRUE(Act("SpeedButton1", AccessAction::Press));
  const AccessId tile = Element("SpeedButton1"), pause = Element("PauseButton");
  window->ClearAccessEvents();
  ASSERT_TRUE(Act("PauseButton", AccessAction::Toggle));
  EXPECT_TRUE(Node(pause).States & asChecked);
  EXPECT_EQ(Node(tile).Value, Ru("10 мин, пауза"));
  // A stopped tile keeps its value during the pause, and so raises no event below.
  EXPECT_EQ(Node("SpeedButton3").Value, Ru("остановлен"));
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::StateChanged, pause, asChecked},
                                          {AccessEventKind::ValueChanged, tile, 0}}));
  window->ClearAccessEvents();
  // Press works like Toggle, so the second action ends the pause and the value loses its addition.
  ASSERT_TRUE(Act("PauseButton", AccessAction::Press));
  EXPECT_FALSE(Node(pause).States & asChecked);
  EXPECT_EQ(Node(tile).Value, Ru("10 мин"));
  // Again two events, as many as at the start of the pause.
  EXPECT_EQ(window->AccessEvents().size(), 2u);
}

TEST_F(MainWindowAccess, BoxesTakeTheFocusAndTextAndTheSwitchToggles) {
  // The boxes and the switch are in the tree only while the window is widened, so this must come
  // before their ids are looked up.
  Act("SetupButton", AccessAction::Press);
  const AccessId box = Element("XPEdit2"), check = Element("XPCheckBox1");
  window->ClearAccessEvents();

  ASSERT_TRUE(Act("XPEdit2", AccessAction::Focus));
  EXPECT_EQ(Tree().Focused(), box);
  EXPECT_TRUE(Node(box).States & asFocused);
  // The focused state moves to the box and is no longer on the window.
  EXPECT_FALSE(Node(kAccessWindowId).States & asFocused);
  ASSERT_TRUE(Act("XPEdit2", AccessAction::SetText, "440"));
  EXPECT_EQ(form->XPEdit2->Text(), "440");
  // The new text is in the control and in the node alike.
  EXPECT_EQ(Node(box).Value, "440");
  ASSERT_TRUE(form->XPCheckBox1->Checked());  // the beeper is on without a settings file
  ASSERT_TRUE(Act("XPCheckBox1", AccessAction::Toggle));
  EXPECT_FALSE(form->XPCheckBox1->Checked());
  EXPECT_FALSE(Node(check).States & asChecked);
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::FocusChanged, box, 0},
                                          {AccessEventKind::ValueChanged, box, 0},
                                          {AccessEventKind::StateChanged, check, asChecked}}));
  // Typing reports the text too; a box holds no more than its maximum length.
  window->ClearAccessEvents();
  // Typed through the backend rather than set by an action, and the event is the same.
  app.Backend().Type(window, "0");
  app.App().ProcessMessages();
  EXPECT_EQ(Events(), (decltype(Events()){{AccessEventKind::ValueChanged, box, 0}}));
  ASSERT_TRUE(Act("XPEdit2", AccessAction::SetText, "12345678"));
  // The box takes five characters, so the rest of the eight is cut off although the action itself
  // succeeds.
  EXPECT_EQ(Node(box).Value, "12345");
  // Actions that an element lacks do nothing.
  EXPECT_FALSE(Act("XPEdit2", AccessAction::Press));
  // A refused action answers false: a tile has no text, a label cannot be pressed, and neither can
  // the window.
  EXPECT_FALSE(Act("SpeedButton1", AccessAction::SetText, "1"));
  EXPECT_FALSE(Act("Label18", AccessAction::Press));
  EXPECT_FALSE(Tree().Act(kAccessWindowId, AccessAction::Press));

  // The window without the keyboard has no focused element.
  app.Backend().Activate(window, false);
  // The loss of activation takes effect for the tree once the messages are handled.
  app.App().ProcessMessages();
  EXPECT_EQ(Tree().Focused(), kAccessNone);
}

// Closing through the tree must end the application and leave the settings file in the working
// directory, as the real button does.
TEST_F(MainWindowAccess, CloseSavesAsTheCloseButtonDoes) {
  ASSERT_TRUE(Act("SelButton1", AccessAction::Press));
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_TRUE(std::filesystem::exists("Zorvik.ini"));
}

// The actions must still work with nobody listening: the box ends up with its new text, and only
// the reporting is off.
TEST_F(MainWindowAccess, NothingIsReportedWhileNoClientListens) {
  window->SetAccessListening(false);
  Act("SpeedButton1", AccessAction::Press);
  Act("SetupButton", AccessAction::Press);
  Act("XPEdit1", AccessAction::Focus);
  Act("XPEdit1", AccessAction::SetText, "5");
  Act("PauseButton", AccessAction::Press);
  EXPECT_TRUE(window->AccessEvents().empty());
  EXPECT_EQ(form->XPEdit1->Text(), "5");
}

TEST_F(MainWindowAccess, TheWindowsKeysRunEveryActionAndLeaveTheBoxesTheirs) {
  Key('1');
  Key('4');
  // The keypad digit has its own key code but must act like the digit in the top row.
  Key(98);  // Ctrl with the keypad's 2
  EXPECT_TRUE(Running1 && Running2 && Running4 && !Running3);
  // A second Ctrl+4 stops the tile that the first one started.
  Key('4');
  EXPECT_FALSE(Running4);
  Key('P');
  EXPECT_FALSE(form->MainTimer->Enabled());
  Key('P');
  EXPECT_TRUE(form->MainTimer->Enabled());
  Key('S');
  // 448 is the widened form's width and 117 the compact one's, so the width tells which state
  // Ctrl+S has left.
  EXPECT_EQ(form->Width(), 448);

  // In a box, Ctrl+3 starts the tile and types nothing, even where the system types its digit;
  // the box's own keys stay its own.
  form->TimerSecEdit->SetFocus();
  form->TimerSecEdit->SetText("7");
  form->TimerSecEdit->SelectAll();
  // The digit is sent as typed text between press and release, to imitate a system that delivers a
  // character despite Ctrl.
  app.Backend().KeyDown(window, '3', ssCtrl);
  app.Backend().Type(window, "3");
  app.Backend().KeyUp(window, '3', ssCtrl);
  app.Backend().KeyDown(window, '5');
  app.Backend().Type(window, "5");
  app.Backend().KeyUp(window, '5');
  app.Backend().KeyDown(window, 'A', ssCtrl);
  app.Backend().KeyUp(window, 'A', ssCtrl);
  app.App().ProcessMessages();
  EXPECT_TRUE(Running3);
  // The whole text was selected, so the 5 replaces the 7. Had the 3 got in, it would have replaced
  // the 7 and the result would be 35.
  EXPECT_EQ(form->TimerSecEdit->Text(), "5");
  EXPECT_EQ(form->TimerSecEdit->GetSelLength(), 1);  // Ctrl+A selected it
  // Shift or Alt with them is no shortcut: Ctrl+Alt is AltGr.
  Key('1', ssCtrl | ssAlt);
  Key('1', ssCtrl | ssShift);
  EXPECT_TRUE(Running1);

  Key('S');
  EXPECT_EQ(form->Width(), 117);
  Key('W');
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_TRUE(std::filesystem::exists("Zorvik.ini"));
}

// The points are offsets from the window's corner at the default scale: (90, 40) lies in
// SetupButton, which spans 84 to 113 by 32 to 53, and (1, 1) lies in the margin before the first
// tile.
TEST_F(MainWindowAccess, ElementAtFindsTheTileUnderAPointAndTheWindowBetweenThem) {
  const TRect w = window->ScreenBounds();
  EXPECT_EQ(Tree().ElementAt({w.Left + 20, w.Top + 60}), Element("SpeedButton3"));
  EXPECT_EQ(Tree().ElementAt({w.Left + 90, w.Top + 40}), Element("SetupButton"));
  EXPECT_EQ(Tree().ElementAt({w.Left + 1, w.Top + 1}), kAccessWindowId);
  EXPECT_EQ(Tree().ElementAt({w.Left - 1, w.Top}), kAccessNone);
  // Right is exclusive: it is the first column outside the window.
  EXPECT_EQ(Tree().ElementAt({w.Right, w.Top}), kAccessNone);
}

// Bounds are the screen's pixels: the window's mapped place plus the control's mapped rectangle.
class MainWindowAccessScale : public MainWindowAccess, public ::testing::WithParamInterface<int> {
 protected:
  // The parameter is a number of quarters, so 4 is the normal size and 8 is double.
  MainWindowAccessScale() : MainWindowAccess(TScale::FromQuarters(GetParam())) {}
};

TEST_P(MainWindowAccessScale, BoundsAreScreenPixelsAtTheWindowsScale) {
  const TScale s = TScale::FromQuarters(GetParam());
  // The window's place in units, 189 across and 170 down, mapped like any other length: at 8
  // quarters it is 378 and 340.
  const int x = s.Map(189), y = s.Map(170);
  const struct {
    const char* AutomationId;
    TRect Units;  // on the form
  } cases[] = {
      {"SpeedButton1", {4, 4, 41, 41}},   {"SpeedButton2", {42, 4, 79, 41}}, {"SpeedButton4", {42, 42, 79, 79}},
      {"SetupButton", {84, 32, 113, 53}}, {"SelButton1", {99, 4, 113, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.AutomationId);
    // SpeedButton2 at 8 quarters: {42, 4, 79, 41} maps to {84, 8, 158, 82}, and with the window at
    // (378, 340) its bounds are {462, 348, 536, 422}.
    const TRect r = s.Map(c.Units);
    EXPECT_EQ(Node(c.AutomationId).Bounds, (TRect{x + r.Left, y + r.Top, x + r.Right, y + r.Bottom}));
  }
  EXPECT_EQ(Node(kAccessWindowId).Bounds, window->ScreenBounds());
  Act("SetupButton", AccessAction::Press);
  // Checked again after widening, since the window's node must follow its new size.
  EXPECT_EQ(Node(kAccessWindowId).Bounds, window->ScreenBounds());
  EXPECT_EQ(Node(kAccessWindowId).Bounds.Width(), s.Map(448));
  // The box's height follows its font.
  ASSERT_EQ(form->XPEdit2->FormRect().Left, 198);
  // Read from the control instead of being written out like the cases above, because the height is
  // not a fixed number.
  const TRect box = s.Map(form->XPEdit2->FormRect());
  EXPECT_EQ(Node("XPEdit2").Bounds, (TRect{x + box.Left, y + box.Top, x + box.Right, y + box.Bottom}));
  // A point in the middle of a box's pixels finds it.
  EXPECT_EQ(Tree().ElementAt({x + (box.Left + box.Right) / 2, y + (box.Top + box.Bottom) / 2}), Element("XPEdit2"));
}

INSTANTIATE_TEST_SUITE_P(Scales, MainWindowAccessScale, ::testing::Values(4, 8));

}  // namespace
