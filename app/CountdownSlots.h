// The four countdown slots: start and stop, the one-second tick, what each slot shows.
#pragma once

extern bool Running1;
extern bool Running2;
extern bool Running3;
extern bool Running4;

// Repairs preset edit boxes that hold no integer text.
void CheckPresetEdits();
// Shows or hides the eight labels from their texts.
void RefreshSlotLabels();
// The start/stop toggle of slot 1 to 4.
void ToggleSlot(int slot);
// One tick: counts every running slot down by a second.
void TickSlots();
// Pauses or resumes the tick.
void TogglePause();
