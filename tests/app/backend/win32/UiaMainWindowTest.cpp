// The main window through the Windows provider, in-process, as a screen reader drives it on
// Windows (Wine cannot call patterns from another process): a tile's Invoke starts it on the fake
// clock and its value counts down; ExpandCollapse shows the settings, whose boxes then take text
// through the Value pattern and whose switch toggles; a box held past the hiding answers
// UIA_E_ELEMENTNOTAVAILABLE.
#include <gtest/gtest.h>

#include <deque>

#include "tests/app/backend/win32/MainWindowHarness.h"
// After the class library's headers, as every use of the system's.
#include "platform/backend/win32/UiaElement.h"
#include "platform/backend/win32/UiaLibrary.h"

namespace {

// What the backend does with a client's actions: keeps them for the program's loop.
class QueuedTarget : public UiaTarget {
 public:
  explicit QueuedTarget(AccessRoot* root) : root_(root) {}
  AccessRoot* AccessTree() const override { return root_; }
  void QueueAccessAction(AccessId id, AccessAction action, const AnsiString& text) override {
    queued_.push_back({id, action, text});
  }
  // The loop's turn: every queued action, in order.
  int RunQueued() {
    int ran = 0;
    while (!queued_.empty()) {
      const Request r = queued_.front();
      queued_.pop_front();
      ran += root_->Act(r.Id, r.Action, r.Text) ? 1 : 0;
    }
    return ran;
  }

 private:
  struct Request {
    AccessId Id;
    AccessAction Action;
    AnsiString Text;
  };
  AccessRoot* root_;
  std::deque<Request> queued_;
};

class UiaMainWindowTest : public ::testing::Test {
 protected:
  UiaMainWindowTest() {
    EXPECT_NE(UiaLibrary::Get(), nullptr);
    target = std::make_unique<QueuedTarget>(window.Tree());
    anchor = std::make_shared<UiaAnchor>(nullptr, target.get());
  }
  ~UiaMainWindowTest() override { anchor->Detach(); }

  static std::wstring Property(UiaElement* element, PROPERTYID property) {
    VARIANT v;
    v.vt = VT_EMPTY;
    EXPECT_EQ(element->GetPropertyValue(property, &v), S_OK);
    std::wstring s = v.vt == VT_BSTR ? v.bstrVal : L"";
    VariantClear(&v);
    return s;
  }
  // The window's element with this automation id, found as a client walks the tree; nullptr
  // when there is none. The caller releases it.
  UiaElement* Find(const std::wstring& automationId) {
    UiaElement* root = UiaElement::Create(anchor, kAccessWindowId);
    IRawElementProviderFragment* child = nullptr;
    EXPECT_EQ(root->Navigate(NavigateDirection_FirstChild, &child), S_OK);
    root->Release();
    while (child) {
      auto* element = static_cast<UiaElement*>(child);
      if (Property(element, UIA_AutomationIdPropertyId) == automationId) return element;
      IRawElementProviderFragment* next = nullptr;
      EXPECT_EQ(child->Navigate(NavigateDirection_NextSibling, &next), S_OK);
      child->Release();
      child = next;
    }
    return nullptr;
  }
  template <class Pattern>
  Pattern* PatternOf(UiaElement* element, PATTERNID id) {
    IUnknown* pattern = nullptr;
    EXPECT_EQ(element->GetPatternProvider(id, &pattern), S_OK);
    return static_cast<Pattern*>(pattern);
  }

  void RunFor(std::int64_t ms) { window.RunFor(ms); }

  MainWindowHarness window;
  std::unique_ptr<QueuedTarget> target;
  std::shared_ptr<UiaAnchor> anchor;
};

TEST_F(UiaMainWindowTest, InvokingATileStartsItOnTheProgramsLoop) {
  UiaElement* tile = Find(L"SpeedButton1");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(Property(tile, UIA_NamePropertyId), L"\u0422\u0430\u0439\u043c\u0435\u0440 1");
  const std::wstring stopped = Property(tile, UIA_ValueValuePropertyId);
  auto* invoke = PatternOf<uia::IInvokeProvider>(tile, UIA_InvokePatternId);
  ASSERT_NE(invoke, nullptr);
  EXPECT_EQ(invoke->Invoke(), S_OK);
  // Nothing runs inside the client's call.
  EXPECT_EQ(Property(tile, UIA_ValueValuePropertyId), stopped);
  EXPECT_EQ(target->RunQueued(), 1);
  RunFor(1500);
  const std::wstring counting = Property(tile, UIA_ValueValuePropertyId);
  EXPECT_NE(counting, stopped);
  RunFor(2000);
  EXPECT_NE(Property(tile, UIA_ValueValuePropertyId), counting);
  // The name stays the tile's.
  EXPECT_EQ(Property(tile, UIA_NamePropertyId), L"\u0422\u0430\u0439\u043c\u0435\u0440 1");
  invoke->Release();
  tile->Release();
}

TEST_F(UiaMainWindowTest, TheSettingsExpandAndTheirBoxesTakeText) {
  UiaElement* settings = Find(L"SetupButton");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(Find(L"TimerMinEdit"), nullptr);
  auto* expand = PatternOf<uia::IExpandCollapseProvider>(settings, UIA_ExpandCollapsePatternId);
  ASSERT_NE(expand, nullptr);
  uia::ExpandCollapseState state{};
  ASSERT_EQ(expand->get_ExpandCollapseState(&state), S_OK);
  EXPECT_EQ(state, uia::kCollapsed);
  EXPECT_EQ(expand->Expand(), S_OK);
  EXPECT_EQ(target->RunQueued(), 1);
  RunFor(100);
  ASSERT_EQ(expand->get_ExpandCollapseState(&state), S_OK);
  EXPECT_EQ(state, uia::kExpanded);

  UiaElement* minutes = Find(L"TimerMinEdit");
  ASSERT_NE(minutes, nullptr);
  EXPECT_EQ(Property(minutes, UIA_NamePropertyId), L"\u041c\u0438\u043d\u0443\u0442\u044b");
  auto* value = PatternOf<uia::IValueProvider>(minutes, UIA_ValuePatternId);
  ASSERT_NE(value, nullptr);
  BOOL readOnly = TRUE;
  ASSERT_EQ(value->get_IsReadOnly(&readOnly), S_OK);
  EXPECT_FALSE(readOnly);
  EXPECT_EQ(value->SetValue(L"12"), S_OK);
  EXPECT_EQ(target->RunQueued(), 1);
  RunFor(100);
  EXPECT_EQ(Property(minutes, UIA_ValueValuePropertyId), L"12");

  UiaElement* beeper = Find(L"XPCheckBox1");
  ASSERT_NE(beeper, nullptr);
  auto* toggle = PatternOf<uia::IToggleProvider>(beeper, UIA_TogglePatternId);
  ASSERT_NE(toggle, nullptr);
  uia::ToggleState before{}, after{};
  ASSERT_EQ(toggle->get_ToggleState(&before), S_OK);
  EXPECT_EQ(toggle->Toggle(), S_OK);
  EXPECT_EQ(target->RunQueued(), 1);
  RunFor(100);
  ASSERT_EQ(toggle->get_ToggleState(&after), S_OK);
  EXPECT_NE(after, before);

  // Hidden again: the box that a client still holds has gone.
  EXPECT_EQ(expand->Collapse(), S_OK);
  EXPECT_EQ(target->RunQueued(), 1);
  RunFor(100);
  BSTR text = nullptr;
  EXPECT_EQ(value->get_Value(&text), uia::kElementNotAvailable);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(value->SetValue(L"3"), uia::kElementNotAvailable);
  for (IUnknown* p : {static_cast<IUnknown*>(toggle), static_cast<IUnknown*>(value), static_cast<IUnknown*>(expand)})
    p->Release();
  for (UiaElement* e : {beeper, minutes, settings}) e->Release();
}

}  // namespace
