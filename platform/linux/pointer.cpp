// The pointer through freeglut. The program never chooses a pointer shape of its own, so
// showing it again means inheriting the desktop's pointer, the one the pupil had before the
// drag, rather than forcing freeglut's arrow on a desktop that uses another. The window covers
// the screen from pixel (0, 0), so a move in window pixels lands on the same screen pixel.
#include "platform/pointer.h"

#include <GL/freeglut.h>

void HidePointer() {
    glutSetCursor(GLUT_CURSOR_NONE);
}

void ShowPointer() {
    glutSetCursor(GLUT_CURSOR_INHERIT);
}

void MovePointer(int x, int y) {
    glutWarpPointer(x, y);
}
