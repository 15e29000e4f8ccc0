// The floor of every measurement: the least a freeglut program can do with the same window as
// Vellomir. It opens the window the same way (double-buffered RGB with depth, full screen),
// clears it to the same colour and swaps, frame after frame, and nothing else.
#include <GL/freeglut.h>

#include "platform/full_screen.h"

namespace {

void Display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(640, 480);
    glutInitWindowPosition(100, 100);
    glutCreateWindow("Vellomir floor");
    EnterFullScreen();
    glutDisplayFunc(Display);
    glutIdleFunc(glutPostRedisplay);
    glClearColor(10.0f / 255.0f, 0.0f, 190.0f / 255.0f, 0.0f);
    glutMainLoop();
}
