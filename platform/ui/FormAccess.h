// A form's accessibility tree, answered from its controls each time a client asks: the window,
// the controls that describe themselves and are showing, and the window's alert.
#pragma once

#include <vector>

#include "platform/access/AccessRoot.h"

class TControl;
class TForm;

class TFormAccess : public AccessRoot {
 public:
  explicit TFormAccess(TForm& form) : form_(form) {}

  bool Describe(AccessId id, AccessNode& node) const override;
  AccessId Focused() const override;
  AccessId ElementAt(TPoint screenPixel) const override;
  bool Act(AccessId id, AccessAction action, const AnsiString& text = {}) override;

  // The control of an element id; nullptr for the window, the alert, or what is not (now) in the tree.
  TControl* ControlOf(AccessId id) const;
  // Whether a control is an element of the tree now: it describes itself and is showing.
  bool InTree(const TControl& control) const;
  // The id of a control or the window.
  AccessId IdOf(const TControl& control) const;

 private:
  // The elements directly under an element's control (the form for the window), in reading order.
  std::vector<TControl*> ChildrenOf(const TControl& parent) const;
  void CollectChildren(const TControl& control, std::vector<TControl*>& out) const;
  AccessId ParentOf(const TControl& control) const;
  TRect ScreenPixels(const TRect& formRect) const;
  void DescribeWindow(AccessNode& node) const;
  void DescribeAlert(AccessNode& node) const;

  TForm& form_;
};
