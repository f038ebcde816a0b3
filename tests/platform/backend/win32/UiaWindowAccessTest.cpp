// A window's side of UI Automation: nothing is built until a client asks for the window's
// provider (and only for that object id, with a tree to give); every event kind goes to the
// system, where the newer functions may be missing (Wine 8 has no UiaRaiseNotificationEvent),
// without a crash, and asks for no action.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/win32/UiaLibrary.h"
#include "platform/backend/win32/UiaWindowAccess.h"

namespace {

class OneButton : public AccessRoot {
 public:
  bool Describe(AccessId id, AccessNode& node) const override {
    if (id == kAccessWindowId) {
      node = {0, kAccessNone, {5, kAccessAlertId}, AccessRole::Window, "Zorvik", "", "", "", "", asVisible | asEnabled, 0, {0, 0, 10, 10}};
      return true;
    }
    if (id == 5) {
      node = {5, 0, {}, AccessRole::ToggleButton, "Pause", "", "", "Pause", "", asVisible | asEnabled | asCheckable, aaToggle, {0, 0, 5, 5}};
      return true;
    }
    if (id == kAccessAlertId) {
      node = {kAccessAlertId, 0, {}, AccessRole::Notification, "Alarm", "", "", "Alert", "", asVisible, 0, {}};
      return true;
    }
    return false;
  }
  AccessId Focused() const override { return 5; }
  AccessId ElementAt(TPoint) const override { return kAccessNone; }
  bool Act(AccessId, AccessAction, const AnsiString&) override { return false; }
};

class UiaWindowAccessTest : public ::testing::Test {
 protected:
  UiaWindowAccessTest() {
    window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    access = std::make_unique<UiaWindowAccess>(window, [this](AccessId id, AccessAction action, const AnsiString&) {
      actions.push_back({id, action});
    });
  }
  ~UiaWindowAccessTest() override {
    access.reset();
    DestroyWindow(window);
  }

  HWND window = nullptr;
  OneButton tree;
  std::unique_ptr<UiaWindowAccess> access;
  std::vector<std::pair<AccessId, AccessAction>> actions;
};

TEST_F(UiaWindowAccessTest, OnlyUiAutomationsRequestWithATreeIsAnswered) {
  ASSERT_NE(window, nullptr);
  ASSERT_NE(UiaLibrary::Get(), nullptr);
  LRESULT answer = 0;
  EXPECT_FALSE(access->Answer(0, uia::kRootObjectId, answer));  // no tree yet
  access->SetRoot(&tree);
  EXPECT_FALSE(access->Listening());
  EXPECT_FALSE(access->Answer(0, OBJID_CLIENT, answer));  // the system's own accessibility object
  EXPECT_FALSE(access->Listening());
  EXPECT_TRUE(access->Answer(0, uia::kRootObjectId, answer));
  EXPECT_NE(answer, 0);
}

TEST_F(UiaWindowAccessTest, EveryEventKindReachesTheSystemWithoutACrash) {
  access->SetRoot(&tree);
  // Before a client asked, events cost nothing and build nothing.
  access->Raise({AccessEventKind::Announcement, kAccessAlertId, 0, "Alarm"});
  LRESULT answer = 0;
  ASSERT_TRUE(access->Answer(0, uia::kRootObjectId, answer));
  const AccessEventData events[] = {
      {AccessEventKind::StateChanged, 5, asChecked | asEnabled | asVisible | asFocused, ""},
      {AccessEventKind::ValueChanged, 5, 0, ""},
      {AccessEventKind::NameChanged, kAccessAlertId, 0, ""},
      {AccessEventKind::FocusChanged, 5, 0, ""},
      {AccessEventKind::ChildrenChanged, kAccessWindowId, 0, ""},
      {AccessEventKind::BoundsChanged, kAccessWindowId, 0, ""},
      {AccessEventKind::Announcement, kAccessAlertId, 0, "\xD2\xE0\xE9\xEC\xE5\xF0 2"},
      {AccessEventKind::StateChanged, 77, asChecked, ""},  // an element that has gone
  };
  for (const AccessEventData& event : events) access->Raise(event);
  // Where the system lacks the notification event, the alert speaks as a live region.
  const UiaLibrary* library = UiaLibrary::Get();
  EXPECT_TRUE(library->RaiseNotificationEvent || library->RaiseAutomationEvent);
  EXPECT_TRUE(actions.empty());
}

}  // namespace
