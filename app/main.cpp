// The program's entry: start-up, then the GLUT main loop, which returns only when the window
// manager has closed the window: the pupil left, as through the menu, and an exercise page left
// open has its visit recorded.
#include <GL/freeglut.h>

#include "app/startup.h"
#include "lessons/exercise_visit.h"
#include "platform/process_end.h"

int main(int argc, char** argv) {
    Startup(argc, argv);
    glutMainLoop();
    EndExerciseVisit();
    EndProcess(kLeaveExitStatus);
}
