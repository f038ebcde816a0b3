// The beep pattern that sounds when a slot runs out.
#pragma once

// Plays the whole pattern with the beeper settings of the window and returns when it has ended.
void SoundAlarm();
