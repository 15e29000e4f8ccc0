// The screen's size as the X server reports it through freeglut.
#include "platform/screen.h"

#include <GL/freeglut.h>

int ScreenWidth() {
    return glutGet(GLUT_SCREEN_WIDTH);
}

int ScreenHeight() {
    return glutGet(GLUT_SCREEN_HEIGHT);
}
