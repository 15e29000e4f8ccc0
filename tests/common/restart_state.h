// The state start-up leaves, made again in a process that keeps running: as a program started
// anew would have it, with the fonts and the catalogue's textures kept rather than made again
// (a new set of fonts each time would pile up display lists).
#pragma once

#include <GL/gl.h>

#include "app/app_state.h"
#include "app/gl_setup.h"
#include "lessons/lesson_state.h"
#include "platform/keyboard_layout.h"
#include "quiz/test_question.h"

inline void RestartState() {
    constexpr int kFontListCount = 255;
    const AppState before = app;
    if (lesson.pageTexture != 0) glDeleteTextures(1, &lesson.pageTexture);
    lesson = LessonState{};
    testQuestion = Question{};
    testFileFault.Clear();
    keyboardLayout = {};
    app = AppState{};
    app.windowId = before.windowId;
    InitState();
    for (FontHandle AppState::*font : {&AppState::fontCourier18, &AppState::fontSymbol12, &AppState::fontSymbol18,
                                       &AppState::fontArial50, &AppState::fontArial30, &AppState::fontTimes18}) {
        glDeleteLists(app.*font, kFontListCount);
        app.*font = before.*font;
    }
    InitMaterials();
}
