/*
 * Answers accessibility clients by walking the form's live controls on each call; no tree is
 * stored, so an element id is looked up again every time. Describe, ElementAt, Focused and Act
 * share one test, InTree, which lets a control in when it is showing and the form agrees to
 * describe it. ChildrenOf and ParentOf both step over controls that fail the test, which keeps the
 * links up and down in agreement. The window and the alert have fixed ids and are described apart
 * from the controls.
 */
#include "platform/ui/FormAccess.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

namespace {

// Every control on the form, depth first.
template <typename Visit>
bool FindControl(const TWinControl& parent, Visit&& visit) {
  for (TControl* c : parent.GraphicControls())
    if (visit(*c)) return true;
  for (TWinControl* c : parent.WinControls())
    if (visit(*c) || FindControl(*c, visit)) return true;
  return false;
}

// Showing: neither it nor a parent is hidden, and some of it lies inside them all.
bool Showing(const TControl& control) { return !control.VisibleRect().IsEmpty(); }

}  // namespace

AccessId TFormAccess::IdOf(const TControl& control) const {
  return &control == &form_ ? kAccessWindowId : control.AccessIdentity();
}

// The form itself is in the tree even when hidden. For a control, DescribeControl is asked with an
// empty scratch node, without the bounds and states that Describe fills in, so its yes or no must
// not depend on them.
bool TFormAccess::InTree(const TControl& control) const {
  if (&control == &form_) return true;
  if (control.ParentForm() != &form_ || !Showing(control)) return false;
  AccessNode scratch;
  return form_.DescribeControl(control, scratch);
}

// Gives nullptr for an id whose control exists but is hidden or not described at the moment, so a
// client holding an old id gets a refusal.
TControl* TFormAccess::ControlOf(AccessId id) const {
  if (id < 0 || id == kAccessWindowId || id == kAccessAlertId) return nullptr;
  TControl* found = nullptr;
  FindControl(form_, [&](TControl& c) {
    if (c.AccessIdentity() != id) return false;
    found = &c;
    return true;
  });
  return found && InTree(*found) ? found : nullptr;
}

// A child outside the tree is replaced by its own descendants: if a panel is not described but its
// two buttons are, the buttons are listed in the panel's place.
void TFormAccess::CollectChildren(const TControl& control, std::vector<TControl*>& out) const {
  auto* windowed = dynamic_cast<const TWinControl*>(&control);
  if (!windowed) return;
  auto visit = [&](TControl* child) {
    if (InTree(*child))
      out.push_back(child);
    else
      CollectChildren(*child, out);
  };
  for (TControl* child : windowed->GraphicControls()) visit(child);
  // Sorted as a copy, because the order of WinControls is the stacking order used for painting and
  // hit tests.
  std::vector<TWinControl*> byTab = windowed->WinControls();
  std::stable_sort(byTab.begin(), byTab.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* child : byTab) visit(child);
}

std::vector<TControl*> TFormAccess::ChildrenOf(const TControl& parent) const {
  std::vector<TControl*> children;
  CollectChildren(parent, children);
  form_.OrderAccessChildren(parent, children);
  return children;
}

// Passes over the ancestors that CollectChildren dissolves, ending at the window.
AccessId TFormAccess::ParentOf(const TControl& control) const {
  for (const TControl* p = control.Parent(); p && p != &form_; p = p->Parent())
    if (InTree(*p)) return p->AccessIdentity();
  return kAccessWindowId;
}

// Window position and rectangle are both in units and are mapped separately, then added. At scale
// 2, a window at (100, 50) and a rectangle (10, 10, 30, 20) give (220, 120, 260, 140).
TRect TFormAccess::ScreenPixels(const TRect& formRect) const {
  const TScale scale = form_.Scale();
  const TRect window = form_.Window() ? form_.Window()->Bounds() : form_.BoundsRect();
  const TPoint origin = scale.Map(TPoint{window.Left, window.Top});
  const TRect r = scale.Map(formRect);
  return {origin.X + r.Left, origin.Y + r.Top, origin.X + r.Right, origin.Y + r.Bottom};
}

void TFormAccess::DescribeWindow(AccessNode& node) const {
  node.Role = AccessRole::Window;
  node.Name = form_.Caption();
  node.AutomationId = form_.Name();
  node.Bounds = ScreenPixels(form_.ClientRect());
  node.States = asEnabled | asFocusable;
  if (form_.Visible()) node.States |= asVisible;
  if (form_.Active()) node.States |= asActive;
  if (Focused() == kAccessWindowId) node.States |= asFocused;
  for (TControl* c : ChildrenOf(form_)) node.Children.push_back(c->AccessIdentity());
  node.Children.push_back(kAccessAlertId);
}

// The alert sits in the tree from the start, hidden, and becomes shown when it has something to
// say: some readers speak only an alert that they see appear.
void TFormAccess::DescribeAlert(AccessNode& node) const {
  node.Role = AccessRole::Notification;
  node.Parent = kAccessWindowId;
  node.Name = form_.AccessAlert();
  node.AutomationId = "Alert";
  node.Bounds = ScreenPixels(form_.ClientRect());
  node.States = asEnabled;
  if (!node.Name.empty() && form_.Visible()) node.States |= asVisible;
}

bool TFormAccess::Describe(AccessId id, AccessNode& node) const {
  node = AccessNode{};
  node.Id = id;
  if (id == kAccessWindowId) {
    DescribeWindow(node);
    return true;
  }
  if (id == kAccessAlertId) {
    DescribeAlert(node);
    return true;
  }
  TControl* control = ControlOf(id);
  if (!control) return false;
  node.Parent = ParentOf(*control);
  node.AutomationId = control->Name();
  node.Bounds = ScreenPixels(control->VisibleRect());
  // Set without a test, since ControlOf returns only controls that are showing.
  node.States = asVisible;
  if (control->Enabled()) node.States |= asEnabled;
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    if (windowed->TabStop() && windowed->CanFocus()) node.States |= asFocusable;
    if (form_.ActiveControl() == windowed && form_.Active()) node.States |= asFocused;
  }
  // Called after the common fields are set, so that the form or control can still change them.
  if (!form_.DescribeControl(*control, node)) return false;
  for (TControl* c : ChildrenOf(*control)) node.Children.push_back(c->AccessIdentity());
  return true;
}

// When the active control is not in the tree, the window stands in for it.
AccessId TFormAccess::Focused() const {
  if (!form_.Active() || !form_.Visible()) return kAccessNone;
  TWinControl* active = form_.ActiveControl();
  return active && InTree(*active) ? active->AccessIdentity() : kAccessWindowId;
}

AccessId TFormAccess::ElementAt(TPoint screenPixel) const {
  const TScale scale = form_.Scale();
  const TRect window = form_.Window() ? form_.Window()->Bounds() : form_.BoundsRect();
  const TPoint origin = scale.Map(TPoint{window.Left, window.Top});
  const TPoint local = scale.Unmap(TPoint{screenPixel.X - origin.X, screenPixel.Y - origin.Y});
  if (!form_.Visible() || !form_.ClientRect().Contains(local)) return kAccessNone;
  // Disabled controls are hit too, so a client can read them. A hit outside the tree climbs to its
  // nearest ancestor that is in it.
  for (TControl* c = form_.FindControlAt(local, true); c && c != &form_; c = c->Parent())
    if (InTree(*c)) return c->AccessIdentity();
  return kAccessWindowId;
}

bool TFormAccess::Act(AccessId id, AccessAction action, const AnsiString& text) {
  TControl* control = ControlOf(id);
  if (!control) return false;
  AccessNode node;
  // The node is built afresh to learn which actions the control offers now and whether it is
  // enabled.
  if (!Describe(id, node)) return false;
  const AccessActions wanted = action == AccessAction::Press     ? aaPress
                               : action == AccessAction::Toggle  ? aaToggle
                               : action == AccessAction::SetText ? aaSetText
                                                                 : aaFocus;
  if (!(node.Actions & wanted) || !(node.States & asEnabled)) return false;
  return control->AccessAct(action, text);
}
