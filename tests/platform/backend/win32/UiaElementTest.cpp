// The UI Automation provider in-process, as a client's calls reach it: control types, names,
// patterns and navigation from a small tree; actions queued, never run inside the call; and the
// hostile clients: an element that has gone, a window that has gone, calls from other threads
// and null pointers, which get errors and never a crash.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend/win32/UiaElement.h"
#include "platform/backend/win32/UiaLibrary.h"
#include "platform/backend/win32/WideText.h"

namespace {

// A window with a tile, a pause toggle, a settings toggle that shows an edit box, a check box
// and the alert.
class FakeTree : public AccessRoot, public UiaTarget {
 public:
  // The ids tie the tree together: the window is 0 and lists its children in reading order, each
  // child names 0 as its parent. Bounds are left, top, right, bottom on the screen.
  FakeTree() {
    Add({0, kAccessNone, {10, 11, 12, 14, 1}, AccessRole::Window, "Zorvik", "", "", "", "", asVisible | asEnabled, 0, {100, 50, 334, 249}});
    Add({10, 0, {}, AccessRole::Button, "\xD2\xE0\xE9\xEC\xE5\xF0 1", "4 \xEC\xE8\xED 53 \xF1", "", "Tile1", "Ctrl+1",
         asVisible | asEnabled | asFocusable, aaPress | aaFocus, {106, 56, 154, 88}});
    Add({11, 0, {}, AccessRole::ToggleButton, "Pause", "", "", "Pause", "", asVisible | asEnabled | asCheckable | asChecked,
         aaToggle, {160, 56, 180, 76}});
    Add({12, 0, {}, AccessRole::ToggleButton, "Settings", "", "", "Settings", "", asVisible | asEnabled | asExpandable,
         aaToggle, {180, 56, 200, 76}});
    Add({14, 0, {}, AccessRole::CheckBox, "Beeper", "", "", "Beeper", "", asVisible | asEnabled | asCheckable, aaToggle, {}});
    Add({1, 0, {}, AccessRole::Notification, "", "", "", "Alert", "", 0, 0, {}});
    // The edit box can be described from the start but is not in the window's list of children,
    // and it lacks asVisible; ShowSettings puts it in the list.
    Add({13, 0, {}, AccessRole::Edit, "\xCC\xE8\xED\xF3\xF2\xFB", "05", "", "Minutes", "", asEnabled | asEditable | asFocusable,
         aaSetText | aaFocus, {}});
  }

  // A node with an id that is already there replaces the old one.
  void Add(const AccessNode& node) { nodes[node.Id] = node; }
  // The settings shown: the edit box joins the tree under the window.
  void ShowSettings() {
    // Position 3 is just after the settings toggle: {10, 11, 12, 14, 1} becomes {10, 11, 12, 13,
    // 14, 1}. A second call would list 13 twice.
    nodes[0].Children.insert(nodes[0].Children.begin() + 3, 13);
    nodes[12].States |= asExpanded;
  }
  void HideSettings() {
    // Both the link and the node go, so Describe(13) fails from here on, as for a control that was
    // freed while a client still holds its element.
    std::erase(nodes[0].Children, 13);
    nodes.erase(13);
    nodes[12].States &= ~asExpanded;
  }

  bool Describe(AccessId id, AccessNode& node) const override {
    // Counted before the lookup, so that a question about an id that has gone shows in the count
    // too. Tests use this to prove that the tree was not asked at all.
    ++describeCalls;
    describedOn = GetCurrentThreadId();
    auto it = nodes.find(id);
    if (it == nodes.end()) return false;
    node = it->second;
    return true;
  }
  AccessId Focused() const override { return focused; }
  AccessId ElementAt(TPoint p) const override {
    // The first child in reading order that contains the point wins; a point between the children
    // belongs to the window. For example (170, 60) gives 11, and a point outside the window gives
    // kAccessNone.
    for (AccessId id : nodes.at(0).Children)
      if (nodes.at(id).Bounds.Contains(p)) return id;
    return nodes.at(0).Bounds.Contains(p) ? 0 : kAccessNone;
  }
  // Does nothing and leaves no trace: the tests look for actions in the queue, so one run directly
  // through here would be missed there and fail them.
  bool Act(AccessId, AccessAction, const AnsiString&) override { return false; }

  // The fake is both the target and its tree. The cast is needed because the method is const while
  // the tree it hands out is not.
  AccessRoot* AccessTree() const override { return const_cast<FakeTree*>(this); }
  void QueueAccessAction(AccessId id, AccessAction action, const AnsiString& text) override {
    // The action is recorded and not carried out, so the nodes keep their states: after a queued
    // Toggle the pause is still checked.
    queued.push_back({id, action, text});
  }

  struct Request {
    AccessId Id;
    AccessAction Action;
    AnsiString Text;
  };
  std::map<AccessId, AccessNode> nodes;
  AccessId focused = 10;
  std::vector<Request> queued;
  // Mutable because Describe is const, atomic because a provider call may come from a client's
  // thread while the test's thread reads the values.
  mutable std::atomic<int> describeCalls{0};
  mutable std::atomic<DWORD> describedOn{0};
};

// A reference that releases at the end of the scope.
template <class Interface>
struct Ref {
  Interface* p = nullptr;
  Ref() = default;
  // Takes over the reference that the caller owns, without an AddRef; the destructor gives it
  // back.
  explicit Ref(Interface* q) : p(q) {}
  ~Ref() {
    if (p) p->Release();
  }
  // A copy would release the same reference twice.
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  Interface* operator->() const { return p; }
  // Lets &ref be passed as a COM out parameter. The old pointer is not released first, so the Ref
  // must still be empty.
  Interface** operator&() { return &p; }
};

// The anchor gets no window handle and the tests call the provider on their own thread, so these
// cases need no message loop.
class UiaElementTest : public ::testing::Test {
 protected:
  UiaElementTest() {
    // The functions that the provider's strings and arrays come from; Wine has them all.
    EXPECT_NE(UiaLibrary::Get(), nullptr);
    anchor = std::make_shared<UiaAnchor>(nullptr, &tree);
  }
  // An element shares the anchor and can outlive the fixture's hold on it. Detaching while the
  // tree still exists cuts the way from such an element to the tree.
  ~UiaElementTest() override { anchor->Detach(); }

  // The Ref is built in place in the caller, which is why this works although it cannot be copied.
  // In Element(id)->Call() the element is released at the end of the full expression.
  Ref<UiaElement> Element(AccessId id) { return Ref<UiaElement>(UiaElement::Create(anchor, id)); }

  static std::wstring String(VARIANT& v) {
    std::wstring s = v.vt == VT_BSTR && v.bstrVal ? v.bstrVal : L"<none>";
    VariantClear(&v);
    return s;
  }
  std::wstring Property(AccessId id, PROPERTYID property) {
    VARIANT v;
    // A VARIANT starts out uninitialised; without a type set here, a call that leaves it alone
    // would have String clear garbage.
    v.vt = VT_EMPTY;
    EXPECT_EQ(Element(id)->GetPropertyValue(property, &v), S_OK);
    return String(v);
  }
  int Number(AccessId id, PROPERTYID property) {
    VARIANT v;
    v.vt = VT_EMPTY;
    EXPECT_EQ(Element(id)->GetPropertyValue(property, &v), S_OK);
    // VARIANT_TRUE is -1, so a true boolean is turned into 1 to compare equal to a C++ bool. That
    // leaves -1 to mean neither a number nor a boolean.
    return v.vt == VT_I4 ? v.lVal : v.vt == VT_BOOL ? (v.boolVal ? 1 : 0) : -1;
  }
  bool Pattern(AccessId id, PATTERNID pattern) {
    Ref<IUnknown> provider;
    EXPECT_EQ(Element(id)->GetPatternProvider(pattern, &provider), S_OK);
    // An element without the pattern still answers S_OK; the null provider is what says no.
    return provider.p != nullptr;
  }
  // The id of the element in a direction from another, kAccessNone for none.
  AccessId Next(AccessId from, NavigateDirection direction) {
    Ref<IRawElementProviderFragment> to;
    EXPECT_EQ(Element(from)->Navigate(direction, &to), S_OK);
    // The cast down holds because the providers here are all UiaElement objects over the fake
    // tree.
    return to.p ? static_cast<UiaElement*>(to.p)->Id() : kAccessNone;
  }

  FakeTree tree;
  std::shared_ptr<UiaAnchor> anchor;
};

TEST_F(UiaElementTest, EachRoleHasItsControlTypeAndPatterns) {
  struct Case {
    AccessId Id;
    CONTROLTYPEID Type;
    bool Invoke, Toggle, ExpandCollapse, Value, Window;
  };
  // Role alone does not settle the patterns: 11 and 12 are both ToggleButton nodes with aaToggle,
  // but the checkable one offers Toggle and the expandable one ExpandCollapse.
  const Case cases[] = {
      {0, uia::kWindowControl, false, false, false, false, true},
      {10, uia::kButtonControl, true, false, false, true, false},   // a tile: its time left is its value
      {11, uia::kButtonControl, false, true, false, false, false},  // the pause
      {12, uia::kButtonControl, false, false, true, false, false},  // the settings
      {14, uia::kCheckBoxControl, false, true, false, false, false},
      {1, uia::kTextControl, false, false, false, false, false},
      {13, uia::kEditControl, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Id);
    EXPECT_EQ(Number(c.Id, UIA_ControlTypePropertyId), c.Type);
    EXPECT_EQ(Pattern(c.Id, UIA_InvokePatternId), c.Invoke);
    EXPECT_EQ(Pattern(c.Id, UIA_TogglePatternId), c.Toggle);
    EXPECT_EQ(Pattern(c.Id, UIA_ExpandCollapsePatternId), c.ExpandCollapse);
    EXPECT_EQ(Pattern(c.Id, UIA_ValuePatternId), c.Value);
    EXPECT_EQ(Pattern(c.Id, UIA_WindowPatternId), c.Window);
    // A client may read the availability property instead of asking for the provider, so both ways
    // must agree.
    EXPECT_EQ(Number(c.Id, UIA_IsInvokePatternAvailablePropertyId), c.Invoke);
    EXPECT_EQ(Number(c.Id, UIA_IsValuePatternAvailablePropertyId), c.Value);
  }
}

TEST_F(UiaElementTest, PropertiesComeFromTheTreeInUtf16) {
  // The tree keeps this name with one byte for each letter, while a client must receive UTF-16.
  EXPECT_EQ(Property(10, UIA_NamePropertyId), L"\u0422\u0430\u0439\u043c\u0435\u0440 1");
  EXPECT_EQ(Property(10, UIA_ValueValuePropertyId), L"4 \u043c\u0438\u043d 53 \u0441");
  EXPECT_EQ(Property(10, UIA_AutomationIdPropertyId), L"Tile1");
  EXPECT_EQ(Property(10, UIA_AcceleratorKeyPropertyId), L"Ctrl+1");
  // Tile 10 is what Focused() returns, but its node has no asFocused among its states, and the
  // property is 0.
  EXPECT_EQ(Number(10, UIA_HasKeyboardFocusPropertyId), 0);
  EXPECT_EQ(Number(10, UIA_IsKeyboardFocusablePropertyId), 1);
  EXPECT_EQ(Number(10, UIA_IsOffscreenPropertyId), 0);
  EXPECT_EQ(Number(11, UIA_ToggleToggleStatePropertyId), uia::kToggleOn);
  EXPECT_EQ(Number(14, UIA_ToggleToggleStatePropertyId), uia::kToggleOff);
  EXPECT_EQ(Number(12, UIA_ExpandCollapseExpandCollapseStatePropertyId), uia::kCollapsed);
  EXPECT_EQ(Number(1, UIA_LiveSettingPropertyId), uia::kAssertive);
  // The alert's node has no asVisible.
  EXPECT_EQ(Number(1, UIA_IsOffscreenPropertyId), 1);
  // A tile's value cannot be typed; an edit box's can.
  EXPECT_EQ(Number(10, UIA_ValueIsReadOnlyPropertyId), 1);
  EXPECT_EQ(Number(13, UIA_ValueIsReadOnlyPropertyId), 0);

  UiaRect r{};
  ASSERT_EQ(Element(10)->get_BoundingRectangle(&r), S_OK);
  EXPECT_EQ(r.left, 106);
  EXPECT_EQ(r.top, 56);
  // UiaRect holds a size where the tree holds right and bottom edges: 154 - 106 = 48, and below 88
  // - 56 = 32.
  EXPECT_EQ(r.width, 48);
  EXPECT_EQ(r.height, 32);
  // An element that is not shown has no place on the screen.
  ASSERT_EQ(Element(1)->get_BoundingRectangle(&r), S_OK);
  EXPECT_EQ(r.width, 0);
}

TEST_F(UiaElementTest, NavigationFollowsTheChildrenInReadingOrder) {
  EXPECT_EQ(Next(0, NavigateDirection_FirstChild), 10);
  EXPECT_EQ(Next(0, NavigateDirection_LastChild), 1);
  EXPECT_EQ(Next(0, NavigateDirection_Parent), kAccessNone);
  EXPECT_EQ(Next(10, NavigateDirection_NextSibling), 11);
  EXPECT_EQ(Next(11, NavigateDirection_PreviousSibling), 10);
  EXPECT_EQ(Next(10, NavigateDirection_PreviousSibling), kAccessNone);
  EXPECT_EQ(Next(1, NavigateDirection_NextSibling), kAccessNone);
  EXPECT_EQ(Next(14, NavigateDirection_Parent), 0);
  tree.ShowSettings();
  // Before ShowSettings the next sibling of 12 was 14; the new child is found because navigation
  // reads the list as it is now.
  EXPECT_EQ(Next(12, NavigateDirection_NextSibling), 13);
  EXPECT_EQ(Next(13, NavigateDirection_NextSibling), 14);

  Ref<IRawElementProviderFragment> at;
  // UI Automation gives points as doubles. 170.5 lies between the pause's edges 160 and 180, and
  // 60 between 56 and 76.
  ASSERT_EQ(Element(0)->ElementProviderFromPoint(170.5, 60, &at), S_OK);
  ASSERT_NE(at.p, nullptr);
  EXPECT_EQ(static_cast<UiaElement*>(at.p)->Id(), 11);
  Ref<IRawElementProviderFragment> focus;
  ASSERT_EQ(Element(0)->GetFocus(&focus), S_OK);
  ASSERT_NE(focus.p, nullptr);
  EXPECT_EQ(static_cast<UiaElement*>(focus.p)->Id(), 10);
}

TEST_F(UiaElementTest, ActionsAreQueuedForTheProgramsLoop) {
  tree.ShowSettings();
  EXPECT_EQ(Element(10)->Invoke(), S_OK);
  EXPECT_EQ(Element(11)->Toggle(), S_OK);
  EXPECT_EQ(Element(12)->Expand(), S_OK);  // expanded already: nothing to do
  // The state is cleared by hand because HideSettings would also remove 13, which the next calls
  // need.
  tree.nodes[12].States &= ~asExpanded;
  EXPECT_EQ(Element(12)->Expand(), S_OK);
  EXPECT_EQ(Element(13)->SetValue(L"\u0031\u0032"), S_OK);
  EXPECT_EQ(Element(13)->SetFocus(), S_OK);
  // Six calls, five requests: the first Expand found the settings expanded and added nothing. The
  // second one appears below as a Toggle of 12.
  ASSERT_EQ(tree.queued.size(), 5u);
  EXPECT_EQ(tree.queued[0].Id, 10);
  EXPECT_EQ(tree.queued[0].Action, AccessAction::Press);
  EXPECT_EQ(tree.queued[1].Action, AccessAction::Toggle);
  EXPECT_EQ(tree.queued[2].Id, 12);
  EXPECT_EQ(tree.queued[2].Action, AccessAction::Toggle);
  EXPECT_EQ(tree.queued[3].Action, AccessAction::SetText);
  EXPECT_EQ(tree.queued[3].Text, "12");
  EXPECT_EQ(tree.queued[4].Action, AccessAction::Focus);

  // What the element cannot do is refused, and nothing is queued.
  tree.queued.clear();
  // The tile has a value, but its node is not editable, so setting it is refused with the same
  // error as a call on a disabled element.
  EXPECT_EQ(Element(10)->SetValue(L"1"), uia::kElementNotEnabled);
  tree.nodes[10].States &= ~asEnabled;
  EXPECT_EQ(Element(10)->Invoke(), uia::kElementNotEnabled);
  EXPECT_TRUE(tree.queued.empty());
}

// Every call of a client on an element that is no longer there.
HRESULT CallEach(UiaElement& e, std::vector<HRESULT>& results) {
  VARIANT v;
  v.vt = VT_EMPTY;
  Ref<IUnknown> pattern;
  Ref<IRawElementProviderFragment> next;
  Ref<IRawElementProviderFragmentRoot> root;
  SAFEARRAY* id = nullptr;
  UiaRect r{};
  BSTR value = nullptr;
  BOOL flag = FALSE;
  uia::ToggleState toggle{};
  uia::ExpandCollapseState expand{};
  // A braced list is evaluated from left to right, so the index in a failure message names the
  // call: 0 is GetPropertyValue, 7 is Invoke, 14 is get_IsReadOnly.
  results = {e.GetPropertyValue(UIA_NamePropertyId, &v),
             e.GetPatternProvider(UIA_InvokePatternId, &pattern),
             e.Navigate(NavigateDirection_Parent, &next),
             e.GetRuntimeId(&id),
             e.get_BoundingRectangle(&r),
             e.SetFocus(),
             e.get_FragmentRoot(&root),
             e.Invoke(),
             e.Toggle(),
             e.get_ToggleState(&toggle),
             e.Expand(),
             e.get_ExpandCollapseState(&expand),
             e.SetValue(L"1"),
             e.get_Value(&value),
             e.get_IsReadOnly(&flag)};
  // A failed call must leave its out values empty, or a client could free or release something it
  // was never given.
  EXPECT_EQ(v.vt, VT_EMPTY);
  EXPECT_EQ(pattern.p, nullptr);
  EXPECT_EQ(next.p, nullptr);
  EXPECT_EQ(id, nullptr);
  EXPECT_EQ(value, nullptr);
  return S_OK;
}

TEST_F(UiaElementTest, AnElementThatHasGoneAnswersNotAvailable) {
  tree.ShowSettings();
  // The element has to be made while 13 is still in the tree; it then outlives its node.
  Ref<UiaElement> edit = Element(13);
  tree.HideSettings();
  std::vector<HRESULT> results;
  CallEach(*edit.p, results);
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], uia::kElementNotAvailable) << "call " << i;
  EXPECT_TRUE(tree.queued.empty());
}

TEST_F(UiaElementTest, AWindowThatHasGoneAnswersNotAvailable) {
  Ref<UiaElement> tile = Element(10);
  Ref<UiaElement> window = Element(0);
  anchor->Detach();
  // Taken after the detach, so that the comparison at the end covers just the calls on the
  // detached elements.
  const int asked = tree.describeCalls;
  std::vector<HRESULT> results;
  CallEach(*tile.p, results);
  for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], uia::kElementNotAvailable) << "call " << i;
  uia::WindowVisualState state{};
  EXPECT_EQ(window->get_WindowVisualState(&state), uia::kElementNotAvailable);
  EXPECT_EQ(window->Close(), uia::kElementNotAvailable);
  Ref<IRawElementProviderFragment> at;
  // The point lies on tile 10, so a tree that was still asked would have found an element.
  EXPECT_EQ(window->ElementProviderFromPoint(110, 60, &at), uia::kElementNotAvailable);
  // The tree was not asked: a freed window would not be there to answer.
  EXPECT_EQ(tree.describeCalls, asked);
}

TEST_F(UiaElementTest, NullPointersAreRefused) {
  Ref<UiaElement> tile = Element(10);
  EXPECT_EQ(tile->GetPropertyValue(UIA_NamePropertyId, nullptr), E_POINTER);
  EXPECT_EQ(tile->GetPatternProvider(UIA_InvokePatternId, nullptr), E_POINTER);
  EXPECT_EQ(tile->Navigate(NavigateDirection_Parent, nullptr), E_POINTER);
  EXPECT_EQ(tile->GetRuntimeId(nullptr), E_POINTER);
  EXPECT_EQ(tile->get_BoundingRectangle(nullptr), E_POINTER);
  EXPECT_EQ(tile->get_Value(nullptr), E_POINTER);
  // The null check comes before the read-only check: a real text for this tile gets
  // kElementNotEnabled instead.
  EXPECT_EQ(tile->SetValue(nullptr), E_POINTER);
  EXPECT_EQ(tile->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

// Wine calls providers from a thread of its own; the provider carries each call to the window's
// thread, which answers while it waits for messages, and a window that has gone answers nothing.
class UiaElementThreadTest : public ::testing::Test {
 protected:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The procedure is static and knows nothing of the fixture; what Serve needs reaches it
    // through lParam.
    if (message == UiaAnchor::CallMessage()) return UiaAnchor::Serve(lParam);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  UiaElementThreadTest() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.lpszClassName = L"UiaElementThreadTest";
    // The class is never unregistered, so for later tests in the same process this call fails and
    // the window is made from the class already there.
    RegisterClassW(&windowClass);
    // A message-only window is never shown. It belongs to the test's thread, so its messages are
    // handled on that thread.
    window = CreateWindowExW(0, L"UiaElementThreadTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    anchor = std::make_shared<UiaAnchor>(window, &tree);
  }
  ~UiaElementThreadTest() override {
    anchor->Detach();
    // The handle is null when a test has destroyed the window itself.
    if (window) DestroyWindow(window);
  }
  // Serves messages until done, as the program's loop does.
  void Serve(const std::atomic<bool>& done) {
    while (!done) {
      // PeekMessageW also delivers messages sent from other threads, inside the call and without
      // returning them; posted ones go through DispatchMessageW.
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
      // Setting done wakes nobody, so the wait ends after 10 ms at the latest and the flag is
      // looked at again.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }

  FakeTree tree;
  HWND window = nullptr;
  std::shared_ptr<UiaAnchor> anchor;
};

TEST_F(UiaElementThreadTest, CallsFromAnotherThreadRunOnTheWindowsThread) {
  ASSERT_NE(window, nullptr);
  // A plain pointer, not a Ref: the client thread gives up the reference, so the last Release also
  // happens away from the window's thread.
  UiaElement* tile = UiaElement::Create(anchor, 10);
  std::atomic<bool> done{false};
  HRESULT named = E_FAIL, invoked = E_FAIL;
  std::wstring name;
  std::thread client([&] {
    VARIANT v;
    v.vt = VT_EMPTY;
    named = tile->GetPropertyValue(UIA_NamePropertyId, &v);
    if (v.vt == VT_BSTR) name = v.bstrVal;
    VariantClear(&v);
    invoked = tile->Invoke();
    tile->Release();
    // Set last, so that the loop keeps serving until both calls have been answered.
    done = true;
  });
  // Serving must come before join: this thread is the one that answers, and joining first would
  // leave the client waiting for it.
  Serve(done);
  client.join();
  EXPECT_EQ(named, S_OK);
  EXPECT_EQ(name, L"\u0422\u0430\u0439\u043c\u0435\u0440 1");
  EXPECT_EQ(invoked, S_OK);
  // Holds the thread of the latest Describe, which must be the test's own and not the client's.
  EXPECT_EQ(tree.describedOn, GetCurrentThreadId());
  ASSERT_EQ(tree.queued.size(), 1u);
}

TEST_F(UiaElementThreadTest, ACallToAFreedWindowFromAnotherThreadReturnsAtOnce) {
  ASSERT_NE(window, nullptr);
  Ref<UiaElement> tile(UiaElement::Create(anchor, 10));
  // The anchor is deliberately not detached, so it still holds the handle of a window that no
  // longer exists.
  DestroyWindow(window);
  // Keeps the destructor from destroying the window a second time.
  window = nullptr;
  HRESULT result = S_OK;
  // Nobody serves messages here: the call must not wait for an answer.
  std::thread client([&] {
    VARIANT v;
    v.vt = VT_EMPTY;
    result = tile->GetPropertyValue(UIA_NamePropertyId, &v);
  });
  client.join();
  EXPECT_EQ(result, uia::kElementNotAvailable);
  // Zero also shows that creating the element did not ask the tree.
  EXPECT_EQ(tree.describeCalls, 0);
}

// A message of the call's number from elsewhere carries no call: it is ignored.
TEST_F(UiaElementThreadTest, AForgedCallMessageIsIgnored) {
  ASSERT_NE(window, nullptr);
  int bogus = 7;
  // The window belongs to this thread, so SendMessageW runs the procedure directly and no loop is
  // needed. The lParam is a valid address, but of an int instead of a call.
  EXPECT_EQ(SendMessageW(window, UiaAnchor::CallMessage(), 0, reinterpret_cast<LPARAM>(&bogus)), 0);
  // Unchanged, so nothing was written through the pointer as if it were a call's result.
  EXPECT_EQ(bogus, 7);
  EXPECT_EQ(tree.describeCalls, 0);
}

}  // namespace
