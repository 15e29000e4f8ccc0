// Turning the solid by dragging: the pointer's capture and its wrap at the window's edges.
#pragma once

void ViewerMouse(int button, int state, int x, int y);  // the viewer's part of the mouse callback; x, y unused
void OnMotion(int x, int y);                        // GLUT motion callback, window pixels

// Ends a drag in progress and shows the pointer again; nothing when no drag is in progress.
void EndDrag();

// Wraps the stored pointer position at the window's edges and moves the pointer to match,
// so that a drag goes on past the edges. Runs once a frame, as the viewer advances.
void WrapStoredPointer();
