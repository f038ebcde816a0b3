// One window's elements as ATK objects, made when a client first reaches them and kept by id.
// The tree holds the window's AccessRoot only while the window lives; every object asks it
// afresh, so that an element that is gone, or a window that is freed, answers as defunct.
#pragma once

#include <atk/atk.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/access/AccessEvent.h"
#include "platform/access/AccessRoot.h"

class AtkWindowTree : public std::enable_shared_from_this<AtkWindowTree> {
 public:
  AtkWindowTree(AccessRoot* root, AtkObject* application);
  ~AtkWindowTree();
  AtkWindowTree(const AtkWindowTree&) = delete;
  AtkWindowTree& operator=(const AtkWindowTree&) = delete;

  AccessRoot* Root() const { return root_; }
  AtkObject* Application() const { return application_; }
  // What the element is now; false when it is gone or the window is.
  bool Describe(AccessId id, AccessNode& node) const;
  // The element's object, made on first use (borrowed; the tree keeps it); nullptr when gone.
  AtkObject* Object(AccessId id);
  // The window is going: every object turns defunct and the tree lets them go.
  void Close();
  void Raise(const AccessEventData& event);
  // An action asked by a client, run by RunLater once the bridge has answered the client.
  void Later(AccessId id, AccessAction action, const AnsiString& text);
  void RunLater();

 private:
  void Forget(AccessId id);
  void StatesChanged(AtkObject* object, const AccessNode& node, AccessStates changed);

  AccessRoot* root_;
  AtkObject* application_;
  std::map<AccessId, AtkObject*> objects_;
  AccessId focused_ = kAccessNone;
  bool alertShown_ = false;  // as last told to clients
  AnsiString shownAlert_;    // the words it was shown with
  struct Pending {
    AccessId Id;
    AccessAction Action;
    AnsiString Text;
  };
  std::vector<Pending> later_;
};
