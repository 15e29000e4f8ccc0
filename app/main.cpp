// The program's entry: start-up, then the GLUT main loop, which returns only when the window
// manager has closed the window: the pupil left, as through the menu.
#include <GL/freeglut.h>

#include "app/startup.h"
#include "platform/process_end.h"

int main(int argc, char** argv) {
    Startup(argc, argv);
    glutMainLoop();
    EndProcess(kLeaveExitStatus);
}
