/*
 * Connects one window to UI Automation. Answer gives a client the window's root provider, and the
 * first such request creates the anchor that this window's elements share. Until then Listening is
 * false and Raise does nothing, so a window that no client asks about never loads the library from
 * here. After that, Raise turns the tree's events into UI Automation's, reading new values through
 * a temporary UiaElement, and the actions that clients ask for come back through QueueAccessAction
 * to the sink.
 */
#include "platform/backend/win32/UiaWindowAccess.h"

#include "platform/backend/win32/UiaElement.h"
#include "platform/backend/win32/UiaLibrary.h"
#include "platform/backend/win32/WideText.h"

namespace {

// Releases the element at the end of the scope.
struct ElementRef {
  // Takes over the reference that Create returned, so it must not be null, and a copy of this
  // struct would release it twice.
  UiaElement* Element;
  ~ElementRef() { Element->Release(); }
};

VARIANT Empty() {
  VARIANT value;
  value.vt = VT_EMPTY;
  return value;
}

}  // namespace

UiaWindowAccess::UiaWindowAccess(HWND window, ActionSink sink) : window_(window), sink_(std::move(sink)) {}

UiaWindowAccess::~UiaWindowAccess() {
  // No anchor means that no client was ever answered, so there is nothing to let go of and no need
  // to load the library.
  if (!anchor_) return;
  // Elements that clients still hold share the anchor and can outlive this object, so the tie is
  // cut first.
  anchor_->Detach();
  // The system lets go of what it holds of the window's providers.
  if (const UiaLibrary* library = UiaLibrary::Get()) library->ReturnRawElementProvider(window_, 0, 0, nullptr);
}

bool UiaWindowAccess::Listening() const {
  if (!anchor_) return false;
  const UiaLibrary* library = UiaLibrary::Get();
  // Where the system lacks the function, clients are assumed to be listening, so events are sent
  // rather than lost.
  return library && (!library->ClientsAreListening || library->ClientsAreListening());
}

bool UiaWindowAccess::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The object id is a 32-bit number in a wider parameter. The cast makes a negative id compare
  // equal however it was widened: 0x00000000FFFFFFFF becomes -1. On false, result is untouched and
  // the caller still has to handle the message.
  if (static_cast<LONG>(lParam) != uia::kRootObjectId || !root_) return false;
  const UiaLibrary* library = UiaLibrary::Get();
  if (!library) return false;
  if (!anchor_) anchor_ = std::make_shared<UiaAnchor>(window_, this);
  ElementRef root{UiaElement::Create(anchor_, kAccessWindowId)};
  result = library->ReturnRawElementProvider(window_, wParam, lParam, root.Element);
  return true;
}

void UiaWindowAccess::QueueAccessAction(AccessId id, AccessAction action, const AnsiString& text) {
  if (sink_) sink_(id, action, text);
}

// Takes ownership of value and clears it even when there is no event function to call. The library
// is used unchecked, so call this only after Listening has returned true.
void UiaWindowAccess::RaiseProperty(IRawElementProviderSimple* element, PROPERTYID property, VARIANT value) const {
  const UiaLibrary* library = UiaLibrary::Get();
  if (library->RaisePropertyChangedEvent) library->RaisePropertyChangedEvent(element, property, Empty(), value);
  library->VariantClear(&value);
}

void UiaWindowAccess::Raise(const AccessEventData& event) {
  if (!Listening() || !root_) return;
  const UiaLibrary* library = UiaLibrary::Get();
  AccessNode node;
  // The description itself is not used; this only drops events for an element that has already
  // left the tree.
  if (!root_->Describe(event.Id, node)) return;
  ElementRef element{UiaElement::Create(anchor_, event.Id)};
  IRawElementProviderSimple* simple = element.Element;
  // The new values as the element gives them to any client.
  auto property = [&](PROPERTYID id) {
    VARIANT value = Empty();
    // VT_EMPTY means that the property does not apply, so no event goes out. A change of asChecked
    // on an expandable element ends here, as it has no Toggle pattern.
    if (SUCCEEDED(simple->GetPropertyValue(id, &value)) && value.vt != VT_EMPTY) RaiseProperty(simple, id, value);
  };
  switch (event.Kind) {
    case AccessEventKind::StateChanged:
      // Each bit is tested on its own, so one change can raise several events: asEnabled and
      // asVisible together send IsEnabled and IsOffscreen.
      if (event.Changed & asChecked) property(UIA_ToggleToggleStatePropertyId);
      if (event.Changed & asExpanded) property(UIA_ExpandCollapseExpandCollapseStatePropertyId);
      if (event.Changed & asEnabled) property(UIA_IsEnabledPropertyId);
      if (event.Changed & asVisible) property(UIA_IsOffscreenPropertyId);
      if (event.Changed & asFocused) property(UIA_HasKeyboardFocusPropertyId);
      break;
    case AccessEventKind::ValueChanged:
      property(UIA_ValueValuePropertyId);
      break;
    case AccessEventKind::NameChanged:
      property(UIA_NamePropertyId);
      break;
    case AccessEventKind::FocusChanged:
      if (library->RaiseAutomationEvent) library->RaiseAutomationEvent(simple, uia::kAutomationFocusChangedEvent);
      break;
    case AccessEventKind::ChildrenChanged:
      if (library->RaiseStructureChangedEvent) {
        std::vector<int> id = element.Element->RuntimeId();
        library->RaiseStructureChangedEvent(simple, uia::kChildrenInvalidated, id.data(), static_cast<int>(id.size()));
      }
      break;
    case AccessEventKind::BoundsChanged: {
      UiaRect r{};
      if (FAILED(element.Element->get_BoundingRectangle(&r))) break;
      VARIANT value = Empty();
      // GetPropertyValue does not answer this property, so the value is built here as left, top,
      // width, height. The type is set only once the array exists, and RaiseProperty frees both. A
      // hidden element sends four zeros.
      value.parray = library->SafeArrayCreateVector(VT_R8, 0, 4);
      if (!value.parray) break;
      value.vt = VT_ARRAY | VT_R8;
      double parts[4] = {r.left, r.top, r.width, r.height};
      for (LONG i = 0; i < 4; ++i) library->SafeArrayPutElement(value.parray, &i, &parts[i]);
      RaiseProperty(simple, UIA_BoundingRectanglePropertyId, value);
      break;
    }
    case AccessEventKind::Announcement:
      if (library->RaiseNotificationEvent) {
        // Said from the window, which the system needs for a popup's notifications.
        ElementRef window{UiaElement::Create(anchor_, kAccessWindowId)};
        const std::wstring text = AnsiToWide(event.Text);
        BSTR said = library->SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        // 12 is the length of the text without its terminator and must change with it. Both
        // strings stay ours after the call and are freed below.
        BSTR activity = library->SysAllocStringLen(L"Zorvik.Alarm", 12);
        library->RaiseNotificationEvent(window.Element, uia::kNotificationActionCompleted, uia::kImportantAll, said,
                                        activity);
        library->SysFreeString(said);
        library->SysFreeString(activity);
      } else if (library->RaiseAutomationEvent) {
        // Older systems and Wine: the alert is a live region whose name is the text.
        library->RaiseAutomationEvent(simple, uia::kLiveRegionChangedEvent);
      }
      break;
  }
}
