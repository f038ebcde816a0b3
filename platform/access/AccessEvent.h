// A change that a window reports to its backend's accessibility interface. Events come on a
// change of state only, never once per tick of a countdown.
#pragma once

#include "platform/access/AccessNode.h"

enum class AccessEventKind {
  StateChanged,     // Id's states changed: Changed says which
  ValueChanged,     // Id's Value changed (a tile started, stopped or ran out; an edit's text)
  NameChanged,      // Id's Name changed (the alert's)
  FocusChanged,     // Id has the keyboard focus now
  ChildrenChanged,  // Id's children are others now (the settings shown or hidden)
  BoundsChanged,    // Id moved or changed size (the window widened)
  Announcement,     // Text is to be spoken once, politely but at once (an alarm); Id: the alert
};

struct AccessEventData {
  AccessEventKind Kind = AccessEventKind::StateChanged;
  AccessId Id = kAccessNone;
  AccessStates Changed = 0;  // StateChanged: the states that flipped (the new ones: Describe)
  AnsiString Text;           // Announcement: what to say (1251)
};
