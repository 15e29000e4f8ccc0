// The program's entry: start-up, then the GLUT main loop, which never returns.
#include <GL/freeglut.h>

#include "app/startup.h"

int main(int argc, char** argv) {
    Startup(argc, argv);
    glutMainLoop();
}
