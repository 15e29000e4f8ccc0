// The figure viewer; the solids come with the viewer itself.
#include "viewer/viewer.h"

void DrawViewer() {}

void ViewerKey(int) {}

void OnMouse(int, int, int, int) {}

void OnMotion(int, int) {}
