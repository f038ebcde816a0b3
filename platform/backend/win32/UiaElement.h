// One element of a window's accessibility tree as UI Automation sees it: a COM object that holds
// only the window's anchor and the element's id, and asks the tree afresh on every call. The
// window itself is the fragment root (control type Window, with the Window pattern); every other
// element is a fragment with the patterns that its role and actions give: Invoke (a button),
// Toggle (a check box, a toggle button), ExpandCollapse (what shows and hides more), Value (an
// edit box, and the read-only value of a tile).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/access/AccessNode.h"
#include "platform/backend/win32/UiaAnchor.h"

class UiaElement final : public IRawElementProviderSimple,
                         public IRawElementProviderFragment,
                         public IRawElementProviderFragmentRoot,
                         public uia::IInvokeProvider,
                         public uia::IToggleProvider,
                         public uia::IExpandCollapseProvider,
                         public uia::IValueProvider,
                         public uia::IWindowProvider {
 public:
  // A new element with one reference, which the caller owns.
  static UiaElement* Create(std::shared_ptr<UiaAnchor> anchor, AccessId id);
  UiaElement(const UiaElement&) = delete;
  UiaElement& operator=(const UiaElement&) = delete;

  AccessId Id() const { return id_; }
  // The runtime id as a client sees it: the window's own for the root.
  std::vector<int> RuntimeId() const;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;
  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** element) override;
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) override;
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override;
  HRESULT STDMETHODCALLTYPE SetFocus() override;
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override;
  // IRawElementProviderFragmentRoot
  HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** element) override;
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** element) override;
  // IInvokeProvider
  HRESULT STDMETHODCALLTYPE Invoke() override;
  // IToggleProvider
  HRESULT STDMETHODCALLTYPE Toggle() override;
  HRESULT STDMETHODCALLTYPE get_ToggleState(uia::ToggleState* state) override;
  // IExpandCollapseProvider
  HRESULT STDMETHODCALLTYPE Expand() override;
  HRESULT STDMETHODCALLTYPE Collapse() override;
  HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(uia::ExpandCollapseState* state) override;
  // IValueProvider
  HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) override;
  HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) override;
  // IWindowProvider
  HRESULT STDMETHODCALLTYPE SetVisualState(uia::WindowVisualState state) override;
  HRESULT STDMETHODCALLTYPE Close() override;
  HRESULT STDMETHODCALLTYPE WaitForInputIdle(int milliseconds, BOOL* idle) override;
  HRESULT STDMETHODCALLTYPE get_CanMaximize(BOOL* can) override;
  HRESULT STDMETHODCALLTYPE get_CanMinimize(BOOL* can) override;
  HRESULT STDMETHODCALLTYPE get_IsModal(BOOL* modal) override;
  HRESULT STDMETHODCALLTYPE get_WindowVisualState(uia::WindowVisualState* state) override;
  HRESULT STDMETHODCALLTYPE get_WindowInteractionState(uia::WindowInteractionState* state) override;
  HRESULT STDMETHODCALLTYPE get_IsTopmost(BOOL* topmost) override;

  // The pattern that an element of this description answers, if it answers pattern at all.
  static bool HasPattern(const AccessNode& node, PATTERNID pattern);
  static CONTROLTYPEID ControlTypeOf(const AccessNode& node);

 private:
  UiaElement(std::shared_ptr<UiaAnchor> anchor, AccessId id) : anchor_(std::move(anchor)), id_(id) {}
  ~UiaElement() = default;

  // Runs what with the element's description on the window's thread; UIA_E_ELEMENTNOTAVAILABLE
  // when the window or the element has gone.
  HRESULT With(const std::function<HRESULT(UiaTarget&, const AccessNode&)>& what);
  // Asks for the element's action when it has it: UIA_E_ELEMENTNOTENABLED when disabled or
  // without it.
  HRESULT Act(AccessActions needed, AccessAction action, const AnsiString& text = {});
  template <class Interface>
  Interface* Element(AccessId id) const;

  std::shared_ptr<UiaAnchor> anchor_;
  const AccessId id_;
  std::atomic<ULONG> references_{1};
};
