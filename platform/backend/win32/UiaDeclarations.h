// What UI Automation's providers need beyond the mingw-w64 headers of Debian 12: they declare the
// element interfaces (uiautomationcore.h) and the property and pattern ids (uiautomationclient.h)
// but neither the pattern interfaces, nor the control type and event ids, nor the newer
// functions, and there is no import library. The functions are loaded at run time (UiaLibrary).
#pragma once

#include "platform/backend/windows/WindowsApi.h"

#include <ole2.h>
#include <uiautomationcore.h>
#include <uiautomationclient.h>

namespace uia {

constexpr HRESULT kElementNotAvailable = static_cast<HRESULT>(0x80040201);
constexpr HRESULT kElementNotEnabled = static_cast<HRESULT>(0x80040200);
// The object id that WM_GETOBJECT carries when UI Automation asks for the window's provider.
constexpr LONG kRootObjectId = -25;
// A runtime id that starts with this is completed by the system with the host window's.
constexpr int kAppendRuntimeId = 3;

enum ControlType : int {
  kButtonControl = 50000,
  kCheckBoxControl = 50002,
  kEditControl = 50004,
  kTextControl = 50020,
  kCustomControl = 50025,
  kGroupControl = 50026,
  kWindowControl = 50032,
  kPaneControl = 50033,
};

enum Event : int {
  kStructureChangedEvent = 20002,
  kAutomationFocusChangedEvent = 20005,
  kLiveRegionChangedEvent = 20024,
  kNotificationEvent = 20035,
};

enum ToggleState { kToggleOff = 0, kToggleOn = 1, kToggleIndeterminate = 2 };
enum ExpandCollapseState { kCollapsed = 0, kExpanded = 1, kPartiallyExpanded = 2, kLeafNode = 3 };
enum WindowVisualState { kWindowNormal = 0, kWindowMaximized = 1, kWindowMinimized = 2 };
enum WindowInteractionState { kWindowRunning = 0, kWindowClosing = 1, kWindowReadyForUserInteraction = 2 };
enum StructureChangeType { kChildAdded = 0, kChildRemoved = 1, kChildrenInvalidated = 2 };
enum NotificationKind { kNotificationItemAdded = 0, kNotificationItemRemoved = 1, kNotificationActionCompleted = 2,
                        kNotificationActionAborted = 3, kNotificationOther = 4 };
enum NotificationProcessing { kImportantAll = 0, kImportantMostRecent = 1, kAll = 2, kMostRecent = 3 };
// LiveSetting property values.
enum LiveSetting { kLiveOff = 0, kPolite = 1, kAssertive = 2 };

inline constexpr IID kIidInvokeProvider{0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};
inline constexpr IID kIidToggleProvider{0x56d00bd0, 0xc4f4, 0x433c, {0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92}};
inline constexpr IID kIidExpandCollapseProvider{0xd847d3a5, 0xcab0, 0x4a98, {0x8c, 0x32, 0xec, 0xb4, 0x5c, 0x59, 0xad, 0x24}};
inline constexpr IID kIidValueProvider{0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
inline constexpr IID kIidWindowProvider{0x987df77b, 0xdb06, 0x4d77, {0x8f, 0x8a, 0x86, 0xa9, 0xc3, 0xbb, 0x90, 0xb9}};

// The pattern interfaces, in the order of their methods in the system's tables.
struct IInvokeProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

struct IToggleProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ToggleState(ToggleState* state) = 0;
};

struct IExpandCollapseProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Expand() = 0;
  virtual HRESULT STDMETHODCALLTYPE Collapse() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(ExpandCollapseState* state) = 0;
};

struct IValueProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};

struct IWindowProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetVisualState(WindowVisualState state) = 0;
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
  virtual HRESULT STDMETHODCALLTYPE WaitForInputIdle(int milliseconds, BOOL* idle) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanMaximize(BOOL* can) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanMinimize(BOOL* can) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsModal(BOOL* modal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WindowVisualState(WindowVisualState* state) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WindowInteractionState(WindowInteractionState* state) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsTopmost(BOOL* topmost) = 0;
};

// uiautomationcore.dll's functions, as the system exports them.
using ReturnRawElementProviderFn = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
using HostProviderFromHwndFn = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseAutomationEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);
using RaisePropertyChangedEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple*, PROPERTYID, VARIANT, VARIANT);
using RaiseStructureChangedEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple*, StructureChangeType, int*, int);
using RaiseNotificationEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind, NotificationProcessing,
                                                  BSTR, BSTR);
using ClientsAreListeningFn = BOOL(WINAPI*)();

}  // namespace uia
