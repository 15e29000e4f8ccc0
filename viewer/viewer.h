// The figure viewer: a lit solid turned by dragging with the left mouse button, and a strip of
// four option buttons chosen with Left and Right and switched with Enter.
#pragma once

void DrawViewer();
void ViewerKey(int key);
void OnMouse(int button, int state, int x, int y);  // GLUT mouse callback; x, y unused
void OnMotion(int x, int y);                        // GLUT motion callback, window pixels
