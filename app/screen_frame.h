// The current screen's frame: advanced, decided and drawn, each by a switch on the screen.
#pragma once

#include "app/frame.h"

// The current screen's changes of `steps` frames (the frame loop gives one a frame period):
// the intro's fade, the menu's roll, the page's decoration and answer field, the viewer's plane,
// net and pointer, the keyboard layout of a field.
void AdvanceScreen(int steps);

// The frame of the state as it stands, changing nothing.
FramePlan DecideFrame();

// The screen of a frame decided, for DrawFrame.
void DrawScreen(const FramePlan& plan);
