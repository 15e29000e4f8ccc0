// The figure viewer: a lit solid turned by dragging with the left mouse button.
#pragma once

void DrawViewer();
void ViewerKey(int key);
void OnMouse(int button, int state, int x, int y);  // GLUT mouse callback
void OnMotion(int x, int y);                        // GLUT motion callback
