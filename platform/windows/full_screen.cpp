// Full screen on Windows: freeglut makes the window a borderless one covering the screen.
#include "platform/full_screen.h"

#include <GL/freeglut.h>

void EnterFullScreen() {
    glutFullScreen();
}
