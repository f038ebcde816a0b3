// uiautomationcore.dll and the few oleaut32 functions that the providers use, loaded the first
// time a client asks, never at start: the program imports neither, and runs as before where UI
// Automation is missing. A function that the system lacks is null (Wine 8 has no
// UiaRaiseNotificationEvent; Windows before 10 1709 neither).
#pragma once

#include "platform/backend/win32/UiaDeclarations.h"

class UiaLibrary {
 public:
  // The loaded library, or nullptr where the system cannot answer UI Automation's clients.
  static const UiaLibrary* Get();

  uia::ReturnRawElementProviderFn ReturnRawElementProvider = nullptr;
  uia::HostProviderFromHwndFn HostProviderFromHwnd = nullptr;
  uia::RaiseAutomationEventFn RaiseAutomationEvent = nullptr;
  uia::RaisePropertyChangedEventFn RaisePropertyChangedEvent = nullptr;
  uia::RaiseStructureChangedEventFn RaiseStructureChangedEvent = nullptr;
  uia::RaiseNotificationEventFn RaiseNotificationEvent = nullptr;
  uia::ClientsAreListeningFn ClientsAreListening = nullptr;

  BSTR (WINAPI* SysAllocStringLen)(const OLECHAR*, UINT) = nullptr;
  void (WINAPI* SysFreeString)(BSTR) = nullptr;
  SAFEARRAY* (WINAPI* SafeArrayCreateVector)(VARTYPE, LONG, ULONG) = nullptr;
  HRESULT (WINAPI* SafeArrayPutElement)(SAFEARRAY*, LONG*, void*) = nullptr;
  HRESULT (WINAPI* SafeArrayDestroy)(SAFEARRAY*) = nullptr;
  HRESULT (WINAPI* VariantClear)(VARIANT*) = nullptr;

 private:
  UiaLibrary() = default;
  bool Load();
};
