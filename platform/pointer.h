// The mouse pointer over the program's window: hidden while a solid is dragged, shown again
// afterwards, and moved by the viewer to keep a drag going past the window's edges.
#pragma once

void HidePointer();
// Gives the window back the pointer it had before HidePointer.
void ShowPointer();
// Moves the pointer to the window pixel (x, y), counted as the motion callback counts them.
void MovePointer(int x, int y);
