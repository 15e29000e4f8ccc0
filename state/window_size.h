// The size of the program's window in pixels, as the window system last reported it to the
// reshape callback: what the frame's signature, the fonts, the layout and the clicks read,
// rather than asking the window system (a round trip to the X server) every time.
#pragma once

struct WindowSize {
    int width = 0;   // pixels
    int height = 0;  // pixels
};

// The whole run: the window's size as created, then each size it is given.
extern WindowSize windowSize;
