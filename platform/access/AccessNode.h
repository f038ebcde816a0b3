// What a screen reader is told of one element of a window: plain data that the window's controls
// fill on demand and that each backend translates to its system's accessibility interface.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Types.h"

enum class AccessRole {
  Window,
  Button,        // pressed to act: a tile, the pause, the close
  ToggleButton,  // pressed to switch something on and off, or to show and hide (expandable)
  CheckBox,
  Edit,
  Label,         // static text
  Group,         // holds others under a name
  Notification,  // an alert that becomes shown when it has something to say
};

using AccessStates = std::uint32_t;
constexpr AccessStates asVisible = 1u << 0;  // shown on the screen (showing)
constexpr AccessStates asEnabled = 1u << 1;
constexpr AccessStates asFocusable = 1u << 2;
constexpr AccessStates asFocused = 1u << 3;
constexpr AccessStates asCheckable = 1u << 4;   // a check box or a toggle: asChecked says its state
constexpr AccessStates asChecked = 1u << 5;     // checked, or a toggle button pressed
constexpr AccessStates asExpandable = 1u << 6;  // shows and hides more: asExpanded says its state
constexpr AccessStates asExpanded = 1u << 7;
constexpr AccessStates asEditable = 1u << 8;
constexpr AccessStates asActive = 1u << 9;  // a window that has the keyboard

using AccessActions = std::uint32_t;
constexpr AccessActions aaPress = 1u << 0;
constexpr AccessActions aaToggle = 1u << 1;  // a check box's check, a toggle's switch, expand/collapse
constexpr AccessActions aaSetText = 1u << 2;
constexpr AccessActions aaFocus = 1u << 3;

enum class AccessAction { Press, Toggle, SetText, Focus };

// Ids are stable within their window for the element's lifetime and never reused for another
// element, so that a client that holds a stale id finds it gone rather than finding a stranger.
using AccessId = std::int32_t;
constexpr AccessId kAccessNone = -1;
constexpr AccessId kAccessWindowId = 0;  // the window itself, the root of its tree
constexpr AccessId kAccessAlertId = 1;   // the window's alert (AccessRole::Notification)

struct AccessNode {
  AccessId Id = kAccessNone;
  AccessId Parent = kAccessNone;   // kAccessNone for the window
  std::vector<AccessId> Children;  // in reading (tab) order
  AccessRole Role = AccessRole::Label;
  AnsiString Name;          // 1251, as a person reads it; stable for the element's lifetime
  AnsiString Value;         // a tile's state or time left, an edit box's text; empty when none
  AnsiString Description;   // extra help, such as the keyboard shortcut's words; may be empty
  AnsiString AutomationId;  // the control's name in the program ("SpeedButton1"): stable, unlocalised
  AnsiString Shortcut;      // the key that runs the element's action from the window ("Ctrl+1")
  AccessStates States = 0;
  AccessActions Actions = 0;
  TRect Bounds;  // screen pixels at the window's scale
};
