// The in-process program and its two kinds of frame.
#include "tools/bench/in_process.h"

#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "app/startup.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "platform/keyboard_layout.h"

namespace {

AppState startedState;

void IgnoreExit(int) {}

}  // namespace

void StartProgramInProcess() {
    static char name[] = "vellomir";
    static char* argv[] = {name, nullptr};
    Startup(1, argv);
    endProgramInterceptor = IgnoreExit;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (glutGet(GLUT_WINDOW_WIDTH) != glutGet(GLUT_SCREEN_WIDTH) ||
           glutGet(GLUT_WINDOW_HEIGHT) != glutGet(GLUT_SCREEN_HEIGHT)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "bench: the window never went full screen\n");
            std::exit(2);
        }
        glutMainLoopEvent();
    }
    startedState = app;
}

void ResetProgramState() {
    app = startedState;
    const TextureName picture = lesson.pageTexture;
    lesson = LessonState{};
    lesson.pageTexture = picture;
    keyboardLayout = {};
}

void ProgramFrame() {
    OnDisplay();
    glFinish();
}

void FloorFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    glFinish();
}
