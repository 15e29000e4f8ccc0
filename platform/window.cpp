// The window through freeglut, which the Windows build links too.
#include "platform/window.h"

#include <GL/freeglut.h>

void OpenWindow(int argc, char** argv, const char* title, int width, int height, int x, int y) {
    glutInit(&argc, argv);
    // A close by the window manager ends the main loop once freeglut has destroyed the window;
    // main then ends the process as the menu does.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutInitWindowPosition(x, y);
    glutCreateWindow(title);
}
