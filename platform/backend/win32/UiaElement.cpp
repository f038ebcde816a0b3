/*
 * Answers UI Automation's calls about one node of a window's accessibility tree. Calls that need
 * the node go through With, which looks it up by id and hands its description to a lambda, so the
 * lambda can count on a tree and a filled node. HasPattern decides which patterns a node has for
 * GetPatternProvider and GetPropertyValue alike, so the two agree. Requests to press, toggle,
 * focus or set text are only queued on the target, so S_OK there means accepted, not done.
 * Navigation hands out new elements that share this one's anchor.
 */
#include "platform/backend/win32/UiaElement.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/win32/UiaLibrary.h"
#include "platform/backend/win32/WideText.h"

namespace {

// The first part of a window's runtime id, which the system gives every window.
constexpr int kWindowRuntimeIdPrefix = 42;
// What SetVisualState returns for the maximized state, which get_CanMaximize rules out.
constexpr HRESULT kInvalidOperation = static_cast<HRESULT>(0x80131509);

// The caller owns the string and frees it with SysFreeString, or passes it on to a client who
// does. The length is given explicitly, so empty text makes an empty string and not a null one;
// null means that the library is missing or the allocation failed, and get_Value relies on that
// difference.
BSTR NewString(const AnsiString& text) {
  const UiaLibrary* library = UiaLibrary::Get();
  if (!library) return nullptr;
  const std::wstring wide = AnsiToWide(text);
  return library->SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

void SetBool(VARIANT* value, bool on) {
  value->vt = VT_BOOL;
  value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetInt(VARIANT* value, int number) {
  value->vt = VT_I4;
  value->lVal = number;
}

void SetString(VARIANT* value, const AnsiString& text) {
  // A failed allocation leaves the variant as it was, which is VT_EMPTY when GetPropertyValue
  // calls this.
  if (BSTR string = NewString(text)) {
    value->vt = VT_BSTR;
    value->bstrVal = string;
  }
}

bool Has(AccessStates states, AccessStates flag) { return (states & flag) != 0; }

// Writable takes all three: the editable state, the enabled state and the set-text action. An
// editable box that is disabled therefore counts as read-only, and SetValue refuses it.
bool ReadOnly(const AccessNode& node) {
  return !(Has(node.States, asEditable) && Has(node.States, asEnabled) && (node.Actions & aaSetText));
}

}  // namespace

UiaElement* UiaElement::Create(std::shared_ptr<UiaAnchor> anchor, AccessId id) {
  return new UiaElement(std::move(anchor), id);
}

template <class Interface>
Interface* UiaElement::Element(AccessId id) const {
  // The new element carries one reference, which passes to the client through the out parameter;
  // nothing here releases it. The static_cast picks the right base, as each interface sits at its
  // own offset in the object.
  return static_cast<Interface*>(Create(anchor_, id));
}

// Both forms have two parts. The window's handle is cut to an int, which loses nothing as Windows
// handles have only 32 significant bits. For the others, the append marker tells UI Automation to
// put the host window's id in front, so id_ need only be unique within its window.
std::vector<int> UiaElement::RuntimeId() const {
  if (id_ == kAccessWindowId)
    return {kWindowRuntimeIdPrefix, static_cast<int>(reinterpret_cast<std::intptr_t>(anchor_->Window()))};
  return {uia::kAppendRuntimeId, id_};
}

HRESULT UiaElement::With(const std::function<HRESULT(UiaTarget&, const AccessNode&)>& what) {
  const AccessId id = id_;
  // Lambdas capture locals by reference and write through the client's out pointers, so Call must
  // not return while one is still running.
  return anchor_->Call([&](UiaTarget& target) {
    AccessRoot* root = target.AccessTree();
    AccessNode node;
    // The node is looked up on each call because a client may keep an element long after the tree
    // has dropped its id. The lambdas below use AccessTree() without a null check on the strength
    // of this test.
    if (!root || !root->Describe(id, node)) return uia::kElementNotAvailable;
    return what(target, node);
  });
}

HRESULT UiaElement::Act(AccessActions needed, AccessAction action, const AnsiString& text) {
  return With([&](UiaTarget& target, const AccessNode& node) {
    // One bit in common with needed is enough. An element without the action and a disabled one
    // get the same error, and nothing is queued for either.
    if (!(node.Actions & needed) || !Has(node.States, asEnabled)) return uia::kElementNotEnabled;
    target.QueueAccessAction(id_, action, text);
    return S_OK;
  });
}

// Judges by role, states and actions but not by asEnabled: whether the element may act at this
// moment is tested when the action is asked for.
bool UiaElement::HasPattern(const AccessNode& node, PATTERNID pattern) {
  switch (pattern) {
    case UIA_InvokePatternId:
      return node.Role == AccessRole::Button && (node.Actions & aaPress);
    case UIA_TogglePatternId:
      // Toggle and ExpandCollapse exclude each other, though both end in the same toggle action. A
      // node that is checkable and expandable at once answers ExpandCollapse only.
      return Has(node.States, asCheckable) && !Has(node.States, asExpandable) && (node.Actions & aaToggle);
    case UIA_ExpandCollapsePatternId:
      return Has(node.States, asExpandable) && (node.Actions & aaToggle);
    case UIA_ValuePatternId:
      // An edit box keeps the pattern while its text is empty; any other role has it only while
      // there is a value to read.
      return node.Role == AccessRole::Edit || !node.Value.empty();
    case UIA_WindowPatternId:
      return node.Role == AccessRole::Window;
    default:
      return false;
  }
}

CONTROLTYPEID UiaElement::ControlTypeOf(const AccessNode& node) {
  switch (node.Role) {
    case AccessRole::Window: return uia::kWindowControl;
    case AccessRole::Button:
    case AccessRole::ToggleButton: return uia::kButtonControl;
    case AccessRole::CheckBox: return uia::kCheckBoxControl;
    case AccessRole::Edit: return uia::kEditControl;
    case AccessRole::Group: return uia::kGroupControl;
    case AccessRole::Label:
    case AccessRole::Notification: return uia::kTextControl;
  }
  // Reached only by a role that the switch does not list; a new role needs its own case above to
  // be told apart.
  return uia::kCustomControl;
}

HRESULT UiaElement::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // COM requires that asking for IUnknown gives the same pointer every time. The class inherits
  // IUnknown once through each interface, so one base, IRawElementProviderSimple, is fixed as the
  // identity. The fragment root and window interfaces are given to the window's element alone,
  // since a client takes whatever answers the former for a root. The other pattern interfaces do
  // not depend on the node here; GetPatternProvider applies HasPattern.
  if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple)
    *object = static_cast<IRawElementProviderSimple*>(this);
  else if (iid == IID_IRawElementProviderFragment)
    *object = static_cast<IRawElementProviderFragment*>(this);
  else if (iid == IID_IRawElementProviderFragmentRoot && id_ == kAccessWindowId)
    *object = static_cast<IRawElementProviderFragmentRoot*>(this);
  else if (iid == uia::kIidInvokeProvider)
    *object = static_cast<uia::IInvokeProvider*>(this);
  else if (iid == uia::kIidToggleProvider)
    *object = static_cast<uia::IToggleProvider*>(this);
  else if (iid == uia::kIidExpandCollapseProvider)
    *object = static_cast<uia::IExpandCollapseProvider*>(this);
  else if (iid == uia::kIidValueProvider)
    *object = static_cast<uia::IValueProvider*>(this);
  else if (iid == uia::kIidWindowProvider && id_ == kAccessWindowId)
    *object = static_cast<uia::IWindowProvider*>(this);
  else
    return E_NOINTERFACE;
  // The pointer handed out counts as a reference of its own, which the client releases.
  AddRef();
  return S_OK;
}

ULONG UiaElement::AddRef() { return ++references_; }

ULONG UiaElement::Release() {
  // The count is kept in a local because the object may be gone by the return. The decrement is
  // atomic, so just one caller sees zero and deletes.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT UiaElement::get_ProviderOptions(ProviderOptions* options) {
  if (!options) return E_POINTER;
  *options = ProviderOptions_ServerSideProvider;
  // Without ProviderOptions_UseComThreading, UI Automation may call from threads other than the
  // window's, which is why access to the tree has to go through With.
  return S_OK;
}

HRESULT UiaElement::GetPatternProvider(PATTERNID pattern, IUnknown** provider) {
  if (!provider) return E_POINTER;
  *provider = nullptr;
  return With([&](UiaTarget&, const AccessNode& node) {
    // S_OK with a null provider is how UI Automation is told that a pattern is not supported; an
    // error would mean that the question itself failed.
    if (!HasPattern(node, pattern)) return S_OK;
    IUnknown* unknown = nullptr;
    switch (pattern) {
      case UIA_InvokePatternId: unknown = static_cast<uia::IInvokeProvider*>(this); break;
      case UIA_TogglePatternId: unknown = static_cast<uia::IToggleProvider*>(this); break;
      case UIA_ExpandCollapsePatternId: unknown = static_cast<uia::IExpandCollapseProvider*>(this); break;
      case UIA_ValuePatternId: unknown = static_cast<uia::IValueProvider*>(this); break;
      case UIA_WindowPatternId: unknown = static_cast<uia::IWindowProvider*>(this); break;
      default: return S_OK;
    }
    // The cast adds no reference, so the client's is taken here. The pattern object is this same
    // element, sharing its count.
    unknown->AddRef();
    *provider = unknown;
    return S_OK;
  });
}

HRESULT UiaElement::GetPropertyValue(PROPERTYID property, VARIANT* value) {
  if (!value) return E_POINTER;
  // Set before With, so the variant is valid even when the element has gone. VT_EMPTY with S_OK
  // means that the property has no answer here; UiaWindowAccess::Raise also reads it as a sign to
  // send no event. A string answer belongs to the caller, who frees it with VariantClear.
  value->vt = VT_EMPTY;
  return With([&](UiaTarget&, const AccessNode& node) {
    switch (property) {
      case UIA_ControlTypePropertyId: SetInt(value, ControlTypeOf(node)); break;
      case UIA_NamePropertyId: SetString(value, node.Name); break;
      case UIA_AutomationIdPropertyId:
        if (!node.AutomationId.empty()) SetString(value, node.AutomationId);
        break;
      case UIA_HelpTextPropertyId:
        if (!node.Description.empty()) SetString(value, node.Description);
        break;
      case UIA_AcceleratorKeyPropertyId:
        if (!node.Shortcut.empty()) SetString(value, node.Shortcut);
        break;
      case UIA_IsEnabledPropertyId: SetBool(value, Has(node.States, asEnabled)); break;
      case UIA_HasKeyboardFocusPropertyId: SetBool(value, Has(node.States, asFocused)); break;
      case UIA_IsKeyboardFocusablePropertyId: SetBool(value, Has(node.States, asFocusable)); break;
      case UIA_IsOffscreenPropertyId: SetBool(value, !Has(node.States, asVisible)); break;
      case UIA_IsPasswordPropertyId: SetBool(value, false); break;
      case UIA_ValueValuePropertyId:
        // The pattern test tells an empty value from none: an empty edit box answers an empty
        // string, while a label without a value stays VT_EMPTY.
        if (HasPattern(node, UIA_ValuePatternId)) SetString(value, node.Value);
        break;
      case UIA_ValueIsReadOnlyPropertyId:
        if (HasPattern(node, UIA_ValuePatternId)) SetBool(value, ReadOnly(node));
        break;
      case UIA_ToggleToggleStatePropertyId:
        if (HasPattern(node, UIA_TogglePatternId)) SetInt(value, Has(node.States, asChecked) ? uia::kToggleOn : uia::kToggleOff);
        break;
      case UIA_ExpandCollapseExpandCollapseStatePropertyId:
        if (HasPattern(node, UIA_ExpandCollapsePatternId))
          SetInt(value, Has(node.States, asExpanded) ? uia::kExpanded : uia::kCollapsed);
        break;
      case UIA_LiveSettingPropertyId:
        // The alarm's alert, read out where the system has no notification event.
        if (node.Role == AccessRole::Notification) SetInt(value, uia::kAssertive);
        break;
      case UIA_FrameworkIdPropertyId: SetString(value, "Zorvik"); break;
      default:
        // The availability properties have consecutive ids, and the table lists the patterns in
        // that same order, so the offset from the first property is the index.
        // IsInvokePatternAvailable lies 4 after IsDockPatternAvailable, and entry 4 is the Invoke
        // pattern. The table must keep one entry for each id in the range. Patterns that
        // HasPattern does not know answer false.
        if (property >= UIA_IsDockPatternAvailablePropertyId && property <= UIA_IsWindowPatternAvailablePropertyId) {
          static constexpr PATTERNID kByProperty[] = {
              UIA_DockPatternId,        UIA_ExpandCollapsePatternId, UIA_GridItemPatternId,    UIA_GridPatternId,
              UIA_InvokePatternId,      UIA_MultipleViewPatternId,   UIA_RangeValuePatternId,  UIA_ScrollPatternId,
              UIA_ScrollItemPatternId,  UIA_SelectionItemPatternId,  UIA_SelectionPatternId,   UIA_TablePatternId,
              UIA_TableItemPatternId,   UIA_TextPatternId,           UIA_TogglePatternId,      UIA_TransformPatternId,
              UIA_ValuePatternId,       UIA_WindowPatternId};
          SetBool(value, HasPattern(node, kByProperty[property - UIA_IsDockPatternAvailablePropertyId]));
        }
        break;
    }
    return S_OK;
  });
}

HRESULT UiaElement::get_HostRawElementProvider(IRawElementProviderSimple** host) {
  if (!host) return E_POINTER;
  *host = nullptr;
  // Only the root stands for a window of the system's, which gives its process, its title bar
  // and its place among the desktop's windows.
  if (id_ != kAccessWindowId || !anchor_->Window()) return S_OK;
  // Without the library the host stays null and the call still succeeds.
  const UiaLibrary* library = UiaLibrary::Get();
  return library ? library->HostProviderFromHwnd(anchor_->Window(), host) : S_OK;
}

HRESULT UiaElement::Navigate(NavigateDirection direction, IRawElementProviderFragment** element) {
  if (!element) return E_POINTER;
  *element = nullptr;
  return With([&](UiaTarget& target, const AccessNode& node) {
    AccessId to = kAccessNone;
    switch (direction) {
      case NavigateDirection_Parent:
        to = node.Parent;
        break;
      case NavigateDirection_FirstChild:
        if (!node.Children.empty()) to = node.Children.front();
        break;
      case NavigateDirection_LastChild:
        if (!node.Children.empty()) to = node.Children.back();
        break;
      case NavigateDirection_NextSibling:
      case NavigateDirection_PreviousSibling: {
        // A node does not know its siblings, so the parent is described as well and this id is
        // searched for in its list. With children 4, 7, 9 and this element 7, next gives 9 and
        // previous gives 4; from 9, next gives nothing. A missing parent, or a list that no longer
        // holds this id, also leaves the result null with S_OK.
        AccessNode parent;
        if (node.Parent == kAccessNone || !target.AccessTree()->Describe(node.Parent, parent)) break;
        const auto& siblings = parent.Children;
        auto at = std::find(siblings.begin(), siblings.end(), id_);
        if (at == siblings.end()) break;
        if (direction == NavigateDirection_NextSibling && at + 1 != siblings.end()) to = *(at + 1);
        if (direction == NavigateDirection_PreviousSibling && at != siblings.begin()) to = *(at - 1);
        break;
      }
    }
    if (to != kAccessNone) *element = Element<IRawElementProviderFragment>(to);
    return S_OK;
  });
}

HRESULT UiaElement::GetRuntimeId(SAFEARRAY** id) {
  if (!id) return E_POINTER;
  *id = nullptr;
  return With([&](UiaTarget&, const AccessNode&) {
    // The root's is its window's, which the host provider gives.
    if (id_ == kAccessWindowId) return S_OK;
    const UiaLibrary* library = UiaLibrary::Get();
    if (!library) return E_FAIL;
    const std::vector<int> parts = RuntimeId();
    SAFEARRAY* array = library->SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(parts.size()));
    if (!array) return E_OUTOFMEMORY;
    // SafeArrayPutElement takes the index and the value by address and copies the value, so a
    // local will do for each part.
    for (LONG i = 0; i < static_cast<LONG>(parts.size()); ++i) {
      int part = parts[i];
      library->SafeArrayPutElement(array, &i, &part);
    }
    *id = array;
    return S_OK;
  });
}

HRESULT UiaElement::get_BoundingRectangle(UiaRect* bounds) {
  if (!bounds) return E_POINTER;
  *bounds = {};
  return With([&](UiaTarget&, const AccessNode& node) {
    // An element that is not visible reports an empty rectangle at 0, 0 and not its last bounds,
    // in line with IsOffscreen.
    if (Has(node.States, asVisible)) {
      const TRect& b = node.Bounds;
      *bounds = {static_cast<double>(b.Left), static_cast<double>(b.Top), static_cast<double>(b.Width()),
                 static_cast<double>(b.Height())};
    }
    return S_OK;
  });
}

HRESULT UiaElement::GetEmbeddedFragmentRoots(SAFEARRAY** roots) {
  if (!roots) return E_POINTER;
  *roots = nullptr;
  // Null with S_OK says that no other fragment roots are nested in this element.
  return S_OK;
}

HRESULT UiaElement::SetFocus() {
  return With([&](UiaTarget& target, const AccessNode& node) {
    // The window takes the keyboard from the system, which does this for its host.
    if (id_ == kAccessWindowId) return S_OK;
    // The same test as in Act, which is not used because the window's element must succeed above
    // without having the focus action.
    if (!(node.Actions & aaFocus) || !Has(node.States, asEnabled)) return uia::kElementNotEnabled;
    target.QueueAccessAction(id_, AccessAction::Focus, {});
    return S_OK;
  });
}

HRESULT UiaElement::get_FragmentRoot(IRawElementProviderFragmentRoot** root) {
  if (!root) return E_POINTER;
  *root = nullptr;
  return With([&](UiaTarget&, const AccessNode&) {
    *root = Element<IRawElementProviderFragmentRoot>(kAccessWindowId);
    return S_OK;
  });
}

HRESULT UiaElement::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** element) {
  if (!element) return E_POINTER;
  *element = nullptr;
  return With([&](UiaTarget& target, const AccessNode&) {
    // Screen coordinates can be negative on a monitor left of or above the main one. Rounding down
    // keeps the pixels even there: -0.5 becomes -1, where a plain cast would give 0.
    const AccessId at = target.AccessTree()->ElementAt({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
    // Null stands both for no hit and for a hit on the window itself, which is the element that
    // the client asked.
    if (at != kAccessNone && at != kAccessWindowId) *element = Element<IRawElementProviderFragment>(at);
    return S_OK;
  });
}

HRESULT UiaElement::GetFocus(IRawElementProviderFragment** element) {
  if (!element) return E_POINTER;
  *element = nullptr;
  return With([&](UiaTarget& target, const AccessNode&) {
    const AccessId focused = target.AccessTree()->Focused();
    // As with the point, focus on the window itself is answered with null.
    if (focused != kAccessNone && focused != kAccessWindowId) *element = Element<IRawElementProviderFragment>(focused);
    return S_OK;
  });
}

HRESULT UiaElement::Invoke() { return Act(aaPress, AccessAction::Press); }

HRESULT UiaElement::Toggle() { return Act(aaToggle, AccessAction::Toggle); }

// Checked or not are the only answers; a third, undetermined state is never reported.
HRESULT UiaElement::get_ToggleState(uia::ToggleState* state) {
  if (!state) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode& node) {
    *state = Has(node.States, asChecked) ? uia::kToggleOn : uia::kToggleOff;
    return S_OK;
  });
}

// Both are the element's one toggle, asked for only where it changes something.
HRESULT UiaElement::Expand() {
  // Act would queue the toggle whatever the state, so its test is repeated here with a look at
  // asExpanded added.
  return With([&](UiaTarget& target, const AccessNode& node) {
    if (!(node.Actions & aaToggle) || !Has(node.States, asEnabled)) return uia::kElementNotEnabled;
    if (!Has(node.States, asExpanded)) target.QueueAccessAction(id_, AccessAction::Toggle, {});
    return S_OK;
  });
}

HRESULT UiaElement::Collapse() {
  return With([&](UiaTarget& target, const AccessNode& node) {
    if (!(node.Actions & aaToggle) || !Has(node.States, asEnabled)) return uia::kElementNotEnabled;
    if (Has(node.States, asExpanded)) target.QueueAccessAction(id_, AccessAction::Toggle, {});
    return S_OK;
  });
}

HRESULT UiaElement::get_ExpandCollapseState(uia::ExpandCollapseState* state) {
  if (!state) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode& node) {
    *state = Has(node.States, asExpanded) ? uia::kExpanded : uia::kCollapsed;
    return S_OK;
  });
}

HRESULT UiaElement::SetValue(LPCWSTR value) {
  if (!value) return E_POINTER;
  return With([&](UiaTarget& target, const AccessNode& node) {
    if (ReadOnly(node)) return uia::kElementNotEnabled;
    // The client's buffer is only sure to last for this call, while the action runs later, so the
    // text is converted into a string of its own first.
    target.QueueAccessAction(id_, AccessAction::SetText, WideToAnsi(value));
    return S_OK;
  });
}

HRESULT UiaElement::get_Value(BSTR* value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return With([&](UiaTarget&, const AccessNode& node) {
    *value = NewString(node.Value);
    // Empty text still gives a string, so null here means that none could be made.
    return *value ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT UiaElement::get_IsReadOnly(BOOL* readOnly) {
  if (!readOnly) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode& node) {
    *readOnly = ReadOnly(node);
    return S_OK;
  });
}

// The window pattern: the system's own handling of the window, asked on its thread.
HRESULT UiaElement::SetVisualState(uia::WindowVisualState state) {
  return With([&](UiaTarget&, const AccessNode&) {
    // Refused before the window is touched. Any state other than maximized and minimized restores
    // the window.
    if (state == uia::kWindowMaximized) return kInvalidOperation;
    ShowWindow(anchor_->Window(), state == uia::kWindowMinimized ? SW_MINIMIZE : SW_RESTORE);
    return S_OK;
  });
}

// As the close button closes it, saved: the program's loop takes the request.
HRESULT UiaElement::Close() {
  return With([&](UiaTarget&, const AccessNode&) {
    // Posting returns at once, so the client is not held up while the window closes, and S_OK says
    // nothing about whether it has closed.
    PostMessageW(anchor_->Window(), WM_CLOSE, 0, 0);
    return S_OK;
  });
}

HRESULT UiaElement::WaitForInputIdle(int, BOOL* idle) {
  if (!idle) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode&) {
    *idle = TRUE;
    return S_OK;
  });
}

HRESULT UiaElement::get_CanMaximize(BOOL* can) {
  if (!can) return E_POINTER;
  *can = FALSE;
  // A fixed answer that needs no node, so it succeeds even when the window has gone. It must agree
  // with SetVisualState, which refuses to maximize.
  return S_OK;
}

HRESULT UiaElement::get_CanMinimize(BOOL* can) {
  if (!can) return E_POINTER;
  *can = TRUE;
  return S_OK;
}

HRESULT UiaElement::get_IsModal(BOOL* modal) {
  if (!modal) return E_POINTER;
  *modal = FALSE;
  return S_OK;
}

HRESULT UiaElement::get_WindowVisualState(uia::WindowVisualState* state) {
  if (!state) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode&) {
    *state = IsIconic(anchor_->Window()) ? uia::kWindowMinimized : uia::kWindowNormal;
    return S_OK;
  });
}

HRESULT UiaElement::get_WindowInteractionState(uia::WindowInteractionState* state) {
  if (!state) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode&) {
    *state = uia::kWindowReadyForUserInteraction;
    return S_OK;
  });
}

HRESULT UiaElement::get_IsTopmost(BOOL* topmost) {
  if (!topmost) return E_POINTER;
  return With([&](UiaTarget&, const AccessNode&) {
    *topmost = (GetWindowLongPtrW(anchor_->Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return S_OK;
  });
}
