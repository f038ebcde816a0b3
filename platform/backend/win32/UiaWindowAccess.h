// A window's side of UI Automation: it answers WM_GETOBJECT with the window's tree, made the
// first time a client asks and not before, and tells the system of the changes that the window
// reports while a client listens. Its actions go to the program's loop through the given sink.
#pragma once

#include <functional>
#include <memory>

#include "platform/access/AccessEvent.h"
#include "platform/backend/win32/UiaAnchor.h"

class UiaWindowAccess : public UiaTarget {
 public:
  using ActionSink = std::function<void(AccessId, AccessAction, const AnsiString&)>;
  UiaWindowAccess(HWND window, ActionSink sink);
  // The window goes: clients that still hold its elements find them gone.
  ~UiaWindowAccess();
  UiaWindowAccess(const UiaWindowAccess&) = delete;
  UiaWindowAccess& operator=(const UiaWindowAccess&) = delete;

  void SetRoot(AccessRoot* root) { root_ = root; }
  // A client has asked for the tree, and UI Automation says that one still listens.
  bool Listening() const;
  // WM_GETOBJECT: true with the answer in result when it asked for UI Automation's provider and
  // the window has a tree to give.
  bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);
  void Raise(const AccessEventData& event);

  AccessRoot* AccessTree() const override { return root_; }
  void QueueAccessAction(AccessId id, AccessAction action, const AnsiString& text) override;

 private:
  void RaiseProperty(IRawElementProviderSimple* element, PROPERTYID property, VARIANT value) const;

  HWND window_;
  ActionSink sink_;
  AccessRoot* root_ = nullptr;
  std::shared_ptr<UiaAnchor> anchor_;  // made at the first WM_GETOBJECT of UI Automation
};
