// The in-process program and its two kinds of frame.
#include "tools/bench/in_process.h"

#include <GL/freeglut.h>

#include "app/frame_loop.h"
#include "app/screen_frame.h"
#include "common/program.h"
#include "platform/process_end.h"

void StartProgramInProcess() {
    StartProgram();
    // Set after StartProgram returns, so that this empty handler is the one left in force whatever
    // start-up puts there; it ignores the code it receives.
    endProcessInterceptor = [](int) {};
}

void ProgramFrame() {
    AdvanceScreen(1);
    OnDisplay();
    glFinish();
}

void FloorFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    glFinish();
}
