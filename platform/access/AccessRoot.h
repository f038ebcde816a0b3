// A window's accessibility tree as its backend sees it. Backends keep (window, id) pairs and ask
// the root afresh on every call from a client, so that they never hold a control itself; an id
// that no longer resolves (the settings hidden, the control freed) is an element that is gone.
// Everything is computed when asked: nothing is kept up to date while no client asks.
#pragma once

#include "platform/access/AccessNode.h"

class AccessRoot {
 public:
  virtual ~AccessRoot() = default;

  // Fills node with what the element id is now; false when there is no such element (now).
  virtual bool Describe(AccessId id, AccessNode& node) const = 0;
  // The element that has the keyboard focus: an element id, the window's when no element has
  // it, kAccessNone when the window does not have the keyboard.
  virtual AccessId Focused() const = 0;
  // The deepest element at a screen pixel; kAccessNone when the point is outside the window.
  virtual AccessId ElementAt(TPoint screenPixel) const = 0;
  // Runs an action of the element, as the user's mouse or keys would; text: SetText's new text.
  // False when the element is gone or has no such action (nothing is done then). Actions may run
  // the program's handlers, which may close the window: callers check the root again afterwards.
  virtual bool Act(AccessId id, AccessAction action, const AnsiString& text = {}) = 0;
};
