// Turning the solid by dragging: the pointer's capture and its wrap at the window's edges.
// OnMouse and OnMotion, the GLUT callbacks, are declared with the viewer's screen procedures.
#pragma once

// Ends a drag in progress and shows the pointer again; nothing when no drag is in progress.
void EndDrag();

// Wraps the stored pointer position at the window's edges and moves the pointer to match,
// so that a drag goes on past the edges. Runs once a frame, after the solid is drawn.
void WrapStoredPointer();
