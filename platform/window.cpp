// The window through freeglut, which the Windows build links too.
#include "platform/window.h"

#include <GL/freeglut.h>

void OpenWindow(int argc, char** argv, const char* title, int width, int height, int x, int y) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutInitWindowPosition(x, y);
    glutCreateWindow(title);
}
