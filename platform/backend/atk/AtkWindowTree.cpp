/*
 * Keeps one ATK object per element id and turns the window's events into ATK signals. Raise asks
 * the root what the element is now, compares that with what clients were last told where such a
 * record is kept, signals the difference and updates the record. Client actions take the other
 * way: Later queues them and RunLater hands them to the root. Close clears root_, after which
 * Describe fails, so no object is made and no event or action gets through.
 */
#include "platform/backend/atk/AtkWindowTree.h"

#include <algorithm>

#include "platform/text/Text1251.h"
#include "platform/backend/atk/AtkElement.h"

AtkWindowTree::AtkWindowTree(AccessRoot* root, AtkObject* application) : root_(root), application_(application) {}

AtkWindowTree::~AtkWindowTree() { Close(); }

bool AtkWindowTree::Describe(AccessId id, AccessNode& node) const {
  return root_ && id != kAccessNone && root_->Describe(id, node);
}

// Needs the tree to be held by a shared_ptr, or shared_from_this throws. A kept object is returned
// without asking the root, so an element's object stays in the map until Forget.
AtkObject* AtkWindowTree::Object(AccessId id) {
  if (auto at = objects_.find(id); at != objects_.end()) return at->second;
  AccessNode node;
  if (!Describe(id, node)) return nullptr;
  node.Id = id;
  AtkObject* object = AtkElement::New(shared_from_this(), node);
  objects_[id] = object;
  return object;
}

void AtkWindowTree::Forget(AccessId id) {
  auto at = objects_.find(id);
  if (at == objects_.end()) return;
  AtkObject* object = at->second;
  // Out of the map before the signal, so that a listener that calls back into the tree no longer
  // finds it. The unref drops only the tree's reference.
  objects_.erase(at);
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  g_object_unref(object);
}

void AtkWindowTree::Close() {
  // Cleared first: Object then fails in Describe and can add nothing while the loop empties the
  // map, nor reach shared_from_this, which would throw during destruction.
  root_ = nullptr;
  later_.clear();
  while (!objects_.empty()) Forget(objects_.begin()->first);
}

void AtkWindowTree::Later(AccessId id, AccessAction action, const AnsiString& text) {
  later_.push_back({id, action, text});
}

void AtkWindowTree::RunLater() {
  auto keep = shared_from_this();  // an action may close the window, and so this tree
  std::vector<Pending> due;
  // Swapped out so that an action may call Later while the loop runs. With A and B queued, if A
  // queues C, then A and B run now and C at the next call; if A closes the window, B is dropped by
  // the check of root_.
  due.swap(later_);
  for (const Pending& p : due) {
    if (!root_) return;
    root_->Act(p.Id, p.Action, p.Text);
  }
}

// changed picks the states to tell and node.States gives their values: asEnabled in changed but
// not in node.States tells ENABLED and SENSITIVE as FALSE.
void AtkWindowTree::StatesChanged(AtkObject* object, const AccessNode& node, AccessStates changed) {
  AccessStates s = node.States;
  auto tell = [&](AccessStates bit, AtkStateType state) {
    if (changed & bit) atk_object_notify_state_change(object, state, (s & bit) != 0);
  };
  tell(asVisible, ATK_STATE_VISIBLE);
  tell(asVisible, ATK_STATE_SHOWING);
  tell(asEnabled, ATK_STATE_ENABLED);
  tell(asEnabled, ATK_STATE_SENSITIVE);
  tell(asFocused, ATK_STATE_FOCUSED);
  tell(asChecked, ATK_STATE_CHECKED);
  if (node.Role == AccessRole::ToggleButton) tell(asChecked, ATK_STATE_PRESSED);
  tell(asExpanded, ATK_STATE_EXPANDED);
  tell(asEditable, ATK_STATE_EDITABLE);
  tell(asActive, ATK_STATE_ACTIVE);
  if (node.Role == AccessRole::Window && (changed & asActive))
    g_signal_emit_by_name(object, (s & asActive) ? "activate" : "deactivate");
}

void AtkWindowTree::Raise(const AccessEventData& event) {
  AccessNode node;
  if (!Describe(event.Id, node)) return;
  node.Id = event.Id;
  // Only what a client has reached has anything to tell, but the window and the alert always do.
  auto known = objects_.find(event.Id);
  AtkObject* object =
      known != objects_.end() || event.Id == kAccessWindowId || event.Id == kAccessAlertId ? Object(event.Id) : nullptr;
  switch (event.Kind) {
    case AccessEventKind::StateChanged: {
      if (!object) return;
      AccessStates changed = event.Changed;
      if (event.Id == kAccessAlertId && (changed & asVisible)) {
        bool shown = (node.States & asVisible) != 0;
        // An Announcement may have told this already; the bit is dropped so that clients don't
        // hear the same showing twice.
        if (shown == alertShown_) changed &= ~asVisible;
        alertShown_ = shown;
        shownAlert_ = shown ? node.Name : AnsiString();
      }
      StatesChanged(object, node, changed);
      return;
    }
    case AccessEventKind::ValueChanged: {
      if (!object) return;
      std::string& last = AtkElement::LastValue(object);
      std::string now = AnsiToUtf8(node.Value);
      if (now == last) return;
      if (ATK_IS_TEXT(object)) {
        // Text offsets count characters, not bytes: last is UTF-8 and has to be counted, while
        // node.Value has one byte per character. The whole text is replaced: "12" to "15" removes
        // 2 at 0, then inserts 2 at 0.
        gint oldLength = static_cast<gint>(g_utf8_strlen(last.c_str(), -1));
        gint newLength = static_cast<gint>(node.Value.size());
        if (oldLength > 0) g_signal_emit_by_name(object, "text-remove", 0, oldLength, last.c_str());
        if (newLength > 0) g_signal_emit_by_name(object, "text-insert", 0, newLength, now.c_str());
      }
      // Only after the signals, since text-remove passes the old characters out of last.
      last = now;
      g_object_notify(G_OBJECT(object), "accessible-value");
      return;
    }
    case AccessEventKind::NameChanged:
      if (object) g_object_notify(G_OBJECT(object), "accessible-name");
      return;
    case AccessEventKind::FocusChanged: {
      // The old element is only looked up, not made: a client that never reached it has no focus
      // to take back. The new one is made if need be, so that focus is told even for an element
      // nobody has reached.
      if (focused_ != kAccessNone && focused_ != event.Id)
        if (auto old = objects_.find(focused_); old != objects_.end())
          atk_object_notify_state_change(old->second, ATK_STATE_FOCUSED, FALSE);
      focused_ = event.Id;
      if (!object) object = Object(event.Id);
      if (object) atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
      return;
    }
    case AccessEventKind::ChildrenChanged: {
      if (!object) return;
      std::vector<AccessId>& last = AtkElement::LastChildren(object);
      // Backwards, so that each index still holds when it is told: from {5, 6, 7} to {5}, 7 goes
      // from 2 and then 6 from 1. The signal comes before Forget, which may free the child.
      for (std::size_t i = last.size(); i-- > 0;) {
        if (std::find(node.Children.begin(), node.Children.end(), last[i]) != node.Children.end()) continue;
        if (auto gone = objects_.find(last[i]); gone != objects_.end()) {
          g_signal_emit_by_name(object, "children-changed::remove", static_cast<guint>(i), gone->second);
          Forget(last[i]);
        }
      }
      // Forwards, with indexes of the new list: from {5} to {5, 8, 9}, 8 comes at 1 and then 9 at
      // 2. A child in both lists that only moved is not told.
      for (std::size_t i = 0; i < node.Children.size(); ++i) {
        if (std::find(last.begin(), last.end(), node.Children[i]) != last.end()) continue;
        if (AtkObject* child = Object(node.Children[i]))
          g_signal_emit_by_name(object, "children-changed::add", static_cast<guint>(i), child);
      }
      last = node.Children;
      return;
    }
    case AccessEventKind::BoundsChanged: {
      if (!object) return;
      AtkRectangle r{node.Bounds.Left, node.Bounds.Top, node.Bounds.Width(), node.Bounds.Height()};
      g_signal_emit_by_name(object, "bounds-changed", &r);
      return;
    }
    case AccessEventKind::Announcement: {
      if (!object) return;
      std::string text = AnsiToUtf8(event.Text);
      g_signal_emit_by_name(object, "announcement", text.c_str());
      // Orca 43 speaks no announcement: it speaks an alert that becomes shown, by its name. One
      // that the window has shown already with these words is not shown twice.
      if (alertShown_ && shownAlert_ == node.Name) return;
      // A client hears only a change, so an alert already shown with other words is told as hidden
      // first, then as shown.
      if (alertShown_) atk_object_notify_state_change(object, ATK_STATE_SHOWING, FALSE);
      alertShown_ = true;
      shownAlert_ = node.Name;
      atk_object_notify_state_change(object, ATK_STATE_SHOWING, TRUE);
      return;
    }
  }
}
