// Showing part of the back buffer on the program's window without a buffer swap, so that a
// frame in which only a few strips changed costs only those strips. The back buffer is left as
// it was: the next frame may draw over it where it changes.
#pragma once

// True where the driver of the current GL context can show a rectangle of the back buffer;
// false elsewhere, and then frames are drawn in full and swapped.
bool RegionsCanBeShown();

// Shows the rectangle of the back buffer (window pixels, from the bottom left, as glScissor
// takes them) on the window. Only where RegionsCanBeShown().
void ShowRegion(int x, int y, int width, int height);
