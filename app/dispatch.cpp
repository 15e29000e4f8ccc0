// The screen state machine: every frame and every key goes to the current screen.
#include "app/dispatch.h"

#include <GL/freeglut.h>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/startup.h"
#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "quiz/test_screen.h"
#include "viewer/viewer.h"

namespace {

// Character codes and special-key codes share one code space here: "e" (101) reaches a
// screen exactly as the up arrow does.
void DispatchKey(int key) {
    switch (app.screen) {
    case ScreenIntro:   app.screen = ScreenMenu; break;
    case ScreenMenu:    MenuKey(key); break;
    case ScreenLessons: LessonKey(key); break;
    case ScreenViewer:  ViewerKey(key); break;
    case ScreenTest:    TestKey(key); break;
    }
}

void DrawScreen() {
    switch (app.screen) {
    case ScreenIntro:   DrawIntro(); break;
    case ScreenMenu:    DrawMenu(); break;
    case ScreenLessons: DrawLessons(); break;
    case ScreenViewer:  DrawViewer(); break;
    case ScreenTest:    DrawTest(); break;
    }
}

}  // namespace

void OnDisplay() {
    StartPacedFrame();
    DrawFrame(DrawScreen);
    glutSwapBuffers();
}

void OnKeyboard(unsigned char key, int, int) {
    DispatchKey(LayoutKey(key));
}

void OnSpecialKey(int key, int, int) {
    if (IsFreeglutExtraKey(key)) return;
    DispatchKey(key);
    if (key == GLUT_KEY_F1) app.helpVisible = !app.helpVisible;
}
