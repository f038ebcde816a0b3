// The ATK objects of a window's tree, against a root of plain nodes: what a client reads, what
// its actions do and when, and what it gets from an element or a window that has gone. No bus:
// ATK's objects are asked directly, as atk-bridge asks them.
#include "platform/backend/atk/AtkWindowTree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/text/Text1251.h"
#include "platform/backend/atk/AtkElement.h"

namespace {

// Answers from a map that the tests edit directly and records each accepted action in calls
// without performing it. An action therefore leaves the nodes as they were: after a text is set,
// the edit still reads "12".
class FakeRoot : public AccessRoot {
 public:
  std::map<AccessId, AccessNode> nodes;
  struct Call {
    AccessId Id;
    AccessAction Action;
    AnsiString Text;
  };
  std::vector<Call> calls;

  bool Describe(AccessId id, AccessNode& node) const override {
    auto at = nodes.find(id);
    // A missing id means the element has gone. The result is false and the caller's node is left
    // untouched.
    if (at == nodes.end()) return false;
    node = at->second;
    return true;
  }
  AccessId Focused() const override { return kAccessWindowId; }
  AccessId ElementAt(TPoint p) const override {
    // Ids are tried in ascending order and the first hit wins. The window and the alert are
    // skipped because both cover the whole window area and would hide the elements inside it.
    for (auto& [id, node] : nodes)
      if (id != kAccessWindowId && id != kAccessAlertId && node.Bounds.Contains(p)) return id;
    // at() throws if the window's own node is missing, so a test may erase elements but not the
    // window before asking for a point.
    return nodes.at(kAccessWindowId).Bounds.Contains(p) ? kAccessWindowId : kAccessNone;
  }
  bool Act(AccessId id, AccessAction action, const AnsiString& text) override {
    // An erased id is refused and leaves no record, so calls holds only actions whose node still
    // existed when they ran.
    if (!nodes.count(id)) return false;
    calls.push_back({id, action, text});
    return true;
  }
};

AccessNode Node(AccessId id, AccessId parent, AccessRole role, const char* utf8Name, AccessStates states,
                AccessActions actions, TRect bounds, const char* utf8Value = "") {
  AccessNode n;
  n.Id = id;
  n.Parent = parent;
  n.Role = role;
  n.Name = Utf8ToAnsi(utf8Name);
  n.Value = Utf8ToAnsi(utf8Value);
  n.States = states;
  n.Actions = actions;
  n.Bounds = bounds;
  return n;
}

// An application object with no windows is enough here, since the tests reach the window through
// the tree itself.
std::vector<AtkObject*> NoWindows() { return {}; }

class AtkWindowTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& n = root.nodes;
    n[kAccessWindowId] = Node(kAccessWindowId, kAccessNone, AccessRole::Window, "Zorvik", asVisible | asEnabled, 0,
                              {189, 170, 306, 253});
    // This order sets the index passed to Child(): 0 is the button, 1 the edit, 2 the toggle
    // button and 3 the alert.
    n[kAccessWindowId].Children = {10, 20, 30, kAccessAlertId};
    n[10] =
        Node(10, 0, AccessRole::Button, "Таймер 1", asVisible | asEnabled, aaPress, {191, 172, 229, 210}, "остановлен");
    n[20] = Node(20, 0, AccessRole::Edit, "Минуты", asVisible | asEnabled | asFocusable | asEditable,
                 aaSetText | aaFocus, {300, 180, 330, 195}, "12");
    n[30] = Node(30, 0, AccessRole::ToggleButton, "Настройки", asVisible | asEnabled | asCheckable | asChecked,
                 aaToggle, {270, 200, 290, 220});
    n[kAccessAlertId] = Node(kAccessAlertId, 0, AccessRole::Notification, "", asEnabled, 0, {189, 170, 306, 253});
    application = AtkElement::NewApplication(&NoWindows);
    tree = std::make_shared<AtkWindowTree>(&root, application);
  }
  void TearDown() override {
    // The tree goes before the application object that it was built on and gives as its window's
    // parent.
    tree.reset();
    g_object_unref(application);
  }
  // Returns a borrowed pointer, valid only while the tree keeps the element. A test that uses it
  // after a removal or Close() must take its own reference first.
  AtkObject* Child(int i) {
    AtkObject* child = atk_object_ref_accessible_child(tree->Object(kAccessWindowId), i);
    g_object_unref(child);  // the tree keeps it
    return child;
  }
  // ATK hands over a reference to the state set, so it is dropped here on every query.
  static bool Has(AtkObject* object, AtkStateType state) {
    AtkStateSet* set = atk_object_ref_state_set(object);
    bool has = atk_state_set_contains_state(set, state);
    g_object_unref(set);
    return has;
  }

  // Declared ahead of tree, which is given its address: members are destroyed in reverse order, so
  // root goes last.
  FakeRoot root;
  AtkObject* application = nullptr;
  std::shared_ptr<AtkWindowTree> tree;
};

TEST_F(AtkWindowTreeTest, RolesNamesInterfacesAndValues) {
  AtkObject* window = tree->Object(kAccessWindowId);
  EXPECT_EQ(atk_object_get_role(window), ATK_ROLE_FRAME);
  EXPECT_STREQ(atk_object_get_name(window), "Zorvik");
  EXPECT_EQ(atk_object_get_parent(window), application);
  ASSERT_EQ(atk_object_get_n_accessible_children(window), 4);
  struct Case {
    int index;
    AtkRole role;
    const char* name;
    bool action, text, value;
  };
  // The edit has actions but no AtkAction, since its text is set through AtkEditableText and its
  // focus through AtkComponent. Its "12" is read as text, while the button's "остановлен" makes it
  // an AtkValue.
  const Case cases[] = {
      {0, ATK_ROLE_PUSH_BUTTON, "Таймер 1", true, false, true},
      {1, ATK_ROLE_ENTRY, "Минуты", false, true, false},
      {2, ATK_ROLE_TOGGLE_BUTTON, "Настройки", true, false, false},
      {3, ATK_ROLE_NOTIFICATION, "", false, false, false},
  };
  for (const Case& c : cases) {
    AtkObject* child = Child(c.index);
    EXPECT_EQ(atk_object_get_role(child), c.role) << c.name;
    EXPECT_STREQ(atk_object_get_name(child), c.name);
    EXPECT_EQ(atk_object_get_index_in_parent(child), c.index) << c.name;
    EXPECT_EQ(atk_object_get_parent(child), window) << c.name;
    EXPECT_EQ(ATK_IS_ACTION(child), c.action) << c.name;
    EXPECT_EQ(ATK_IS_TEXT(child) && ATK_IS_EDITABLE_TEXT(child), c.text) << c.name;
    EXPECT_EQ(ATK_IS_VALUE(child), c.value) << c.name;
    EXPECT_TRUE(ATK_IS_COMPONENT(child)) << c.name;
  }
  gdouble number = -1;
  gchar* text = nullptr;
  // The text is allocated for the caller, who frees it. The number is not checked, as the value
  // here is a word.
  atk_value_get_value_and_text(ATK_VALUE(Child(0)), &number, &text);
  EXPECT_STREQ(text, "остановлен");
  g_free(text);
  // An end offset of -1 asks for everything up to the end of the text.
  gchar* all = atk_text_get_text(ATK_TEXT(Child(1)), 0, -1);
  EXPECT_STREQ(all, "12");
  g_free(all);
  EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(Child(1))), 2);
}

TEST_F(AtkWindowTreeTest, StatesAndExtents) {
  EXPECT_TRUE(Has(Child(1), ATK_STATE_EDITABLE));
  EXPECT_TRUE(Has(Child(1), ATK_STATE_FOCUSABLE));
  // The node has no such flag: the tree adds this state for an edit.
  EXPECT_TRUE(Has(Child(1), ATK_STATE_SINGLE_LINE));
  EXPECT_TRUE(Has(Child(2), ATK_STATE_CHECKED));
  // The one flag asChecked gives a toggle button both states, checked and pressed.
  EXPECT_TRUE(Has(Child(2), ATK_STATE_PRESSED));
  EXPECT_TRUE(Has(Child(0), ATK_STATE_SHOWING));
  EXPECT_FALSE(Has(Child(3), ATK_STATE_SHOWING));  // the alert, until it has something to say
  gint x, y, w, h;
  atk_component_get_extents(ATK_COMPONENT(Child(0)), &x, &y, &w, &h, ATK_XY_SCREEN);
  // Width and height come from the edges: 229 - 191 = 38 and 210 - 172 = 38.
  EXPECT_EQ((std::vector<gint>{x, y, w, h}), (std::vector<gint>{191, 172, 38, 38}));
  atk_component_get_extents(ATK_COMPONENT(Child(0)), &x, &y, &w, &h, ATK_XY_WINDOW);
  // Relative to the window's corner at 189,170, the button starts at 191 - 189 = 2 and 172 - 170 =
  // 2.
  EXPECT_EQ((std::vector<gint>{x, y, w, h}), (std::vector<gint>{2, 2, 38, 38}));
  AtkObject* at =
      atk_component_ref_accessible_at_point(ATK_COMPONENT(tree->Object(kAccessWindowId)), 200, 180, ATK_XY_SCREEN);
  // The point 200,180 lies in both the window and the button, and the inner element must win. The
  // returned reference is the test's to drop.
  EXPECT_EQ(at, Child(0));
  if (at) g_object_unref(at);
}

TEST_F(AtkWindowTreeTest, ActionsRunOnlyOnceTheClientHasItsAnswer) {
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(Child(0)), 0));
  EXPECT_STREQ(atk_action_get_name(ATK_ACTION(Child(2)), 0), "toggle");
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(Child(2)), 0));
  // The toggle button has a single action, so index 1 is refused and must queue nothing.
  EXPECT_FALSE(atk_action_do_action(ATK_ACTION(Child(2)), 1));
  atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(Child(1)), "Ж7");
  gint position = 1;
  // The 1 after the text is its length in bytes, and position is where it goes: "12" with "5" at 1
  // becomes "152".
  atk_editable_text_insert_text(ATK_EDITABLE_TEXT(Child(1)), "5", 1, &position);
  // Removes the characters from 0 up to but not including 1, so "12" becomes "2".
  atk_editable_text_delete_text(ATK_EDITABLE_TEXT(Child(1)), 0, 1);
  EXPECT_TRUE(atk_component_grab_focus(ATK_COMPONENT(Child(1))));
  EXPECT_TRUE(root.calls.empty());
  tree->RunLater();
  // One press, one toggle, three texts and one focus, in the order asked. Insert and delete reach
  // the root as whole new texts.
  ASSERT_EQ(root.calls.size(), 6u);
  EXPECT_EQ(root.calls[0].Action, AccessAction::Press);
  EXPECT_EQ(root.calls[1].Action, AccessAction::Toggle);
  EXPECT_EQ(root.calls[2].Text, Utf8ToAnsi("Ж7"));
  EXPECT_EQ(root.calls[3].Text, "152");  // into the text as it was when asked
  EXPECT_EQ(root.calls[4].Text, "2");
  EXPECT_EQ(root.calls[5].Action, AccessAction::Focus);
  // The first run emptied the queue, so a second one must not repeat anything.
  tree->RunLater();
  EXPECT_EQ(root.calls.size(), 6u);
}

TEST_F(AtkWindowTreeTest, AnElementOrAWindowThatHasGoneIsDefunct) {
  AtkObject* edit = Child(1);
  g_object_ref(edit);  // as a client's proxy holds it
  int removed = 0;
  // The unary plus turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
  // handler writes through the address of removed, a local that must outlive the last signal.
  g_signal_connect(tree->Object(kAccessWindowId), "children-changed::remove",
                   G_CALLBACK(+[](AtkObject*, guint, gpointer, gpointer count) { ++*static_cast<int*>(count); }),
                   &removed);
  root.nodes.erase(20);
  root.nodes[kAccessWindowId].Children = {10, 30, kAccessAlertId};
  // The event names only the window, not the lost child, so the root is changed first and the tree
  // has to find out from it that 20 is missing.
  tree->Raise({AccessEventKind::ChildrenChanged, kAccessWindowId, 0, {}});
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(Has(edit, ATK_STATE_DEFUNCT));
  EXPECT_STREQ(atk_object_get_name(edit), "Минуты");  // the last name known
  EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(edit)), 0);
  // Asked of an element that has gone, so it must come to nothing. The empty calls after
  // RunLater() below confirm it.
  atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(edit), "1");
  gint x = 0, y = 0, w = 0, h = 0;
  atk_component_get_extents(ATK_COMPONENT(edit), &x, &y, &w, &h, ATK_XY_SCREEN);
  // ATK's way of saying that the extents are not available.
  EXPECT_EQ(w, -1);
  AtkObject* tile = Child(0);
  g_object_ref(tile);
  // Accepted while the tile still exists. Close() then comes before RunLater(), so the waiting
  // press must be dropped rather than reach the root.
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(tile), 0));
  tree->Close();  // the window freed, with an action still asked of it
  tree->RunLater();
  EXPECT_TRUE(root.calls.empty());
  EXPECT_TRUE(Has(tile, ATK_STATE_DEFUNCT));
  EXPECT_FALSE(atk_action_do_action(ATK_ACTION(tile), 0));
  EXPECT_EQ(atk_object_get_n_accessible_children(tile), 0);
  EXPECT_EQ(atk_object_ref_accessible_child(tile, 0), nullptr);
  g_object_unref(tile);
  g_object_unref(edit);
}

TEST_F(AtkWindowTreeTest, TheAlarmIsAnnouncedAndItsAlertShownOnce) {
  AtkObject* alert = Child(3);
  std::vector<std::string> said;
  int shown = 0;
  g_signal_connect(alert, "announcement", G_CALLBACK(+[](AtkObject*, gchar* text, gpointer out) {
                     static_cast<std::vector<std::string>*>(out)->push_back(text);
                   }),
                   &said);
  // Only changes to showing are counted, so an alert that is hidden and shown again adds one, not
  // two.
  g_signal_connect(alert, "state-change::showing", G_CALLBACK(+[](AtkObject*, gchar*, gboolean on, gpointer count) {
                     if (on) ++*static_cast<int*>(count);
                   }),
                   &shown);
  // The window shows its alert with the words, then announces them: one showing.
  root.nodes[kAccessAlertId].Name = Utf8ToAnsi("Таймер 1: время вышло");
  // The node is changed before Raise(), because the event carries only the mask of what changed.
  root.nodes[kAccessAlertId].States |= asVisible;
  tree->Raise({AccessEventKind::StateChanged, kAccessAlertId, asVisible, {}});
  tree->Raise({AccessEventKind::Announcement, kAccessAlertId, 0, Utf8ToAnsi("Таймер 1: время вышло")});
  EXPECT_EQ(said, (std::vector<std::string>{"Таймер 1: время вышло"}));
  EXPECT_EQ(shown, 1);
  // A second tile runs out while the first is still shown: the alert is shown again, with both.
  root.nodes[kAccessAlertId].Name = Utf8ToAnsi("Таймер 1: время вышло. Таймер 2: время вышло");
  tree->Raise({AccessEventKind::NameChanged, kAccessAlertId, 0, {}});
  tree->Raise({AccessEventKind::Announcement, kAccessAlertId, 0, Utf8ToAnsi("Таймер 2: время вышло")});
  EXPECT_EQ(said.size(), 2u);
  // asVisible was never cleared, yet the second announcement has to produce a new showing, taking
  // the count from 1 to 2.
  EXPECT_EQ(shown, 2);
}

}  // namespace
