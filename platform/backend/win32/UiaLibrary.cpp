#include "platform/backend/win32/UiaLibrary.h"

namespace {

template <class Function>
void Find(HMODULE module, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

const UiaLibrary* UiaLibrary::Get() {
  // Loaded once and kept: providers that clients hold may call into it until the process ends.
  static UiaLibrary library;
  static const bool loaded = library.Load();
  return loaded ? &library : nullptr;
}

bool UiaLibrary::Load() {
  HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
  HMODULE automation = LoadLibraryW(L"oleaut32.dll");
  if (!core || !automation) return false;
  Find(core, "UiaReturnRawElementProvider", ReturnRawElementProvider);
  Find(core, "UiaHostProviderFromHwnd", HostProviderFromHwnd);
  Find(core, "UiaRaiseAutomationEvent", RaiseAutomationEvent);
  Find(core, "UiaRaiseAutomationPropertyChangedEvent", RaisePropertyChangedEvent);
  Find(core, "UiaRaiseStructureChangedEvent", RaiseStructureChangedEvent);
  Find(core, "UiaRaiseNotificationEvent", RaiseNotificationEvent);
  Find(core, "UiaClientsAreListening", ClientsAreListening);
  Find(automation, "SysAllocStringLen", SysAllocStringLen);
  Find(automation, "SysFreeString", SysFreeString);
  Find(automation, "SafeArrayCreateVector", SafeArrayCreateVector);
  Find(automation, "SafeArrayPutElement", SafeArrayPutElement);
  Find(automation, "SafeArrayDestroy", SafeArrayDestroy);
  Find(automation, "VariantClear", VariantClear);
  // Without the first two no client can reach the window, and without oleaut32's no answer can be
  // made; the events and the notification are optional.
  return ReturnRawElementProvider && HostProviderFromHwnd && SysAllocStringLen && SysFreeString &&
         SafeArrayCreateVector && SafeArrayPutElement && SafeArrayDestroy && VariantClear;
}
