// One frame, in the order of raylib's screen manager: every change of state first, once a frame
// (AdvanceScreen, app/screen_frame.h), then the frame decided from the state as it stands
// (DecideFrame), then drawn without changing anything: cleared, the screen, and the overlays
// every screen but the intro has over it. A frame drawn twice from one state is the same frame.
// No GLUT here, so that a frame is drawn the same way into any GL context: the program's
// window, or the off-screen buffer of the page preview.
#pragma once

#include <optional>
#include <string>

#include "lessons/lesson_screen.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"

// A frame decided once: what the screen's draw needs, and its signatures.
struct FramePlan {
    Screen screen = ScreenIntro;
    LessonsFrame lessons;  // on the lesson screen
    TestFrame test;        // on the test screen
    // Everything the frame's pixels depend on, the screen and what lies over and round it (the
    // overlays, the window's size, the pictures' loads); none when the frame moves on its own
    // (a turning decoration, the intro's fade, the viewer's plane or net on their way).
    std::optional<std::string> signature;
    // A lesson page's frame but its decoration, with the same parts round it; none elsewhere.
    std::optional<std::string> butDecoration;
};

using ScreenDraw = void (*)(const FramePlan& plan);

// Draws the frame decided into the back buffer, the screen by drawScreen, changing no state.
void DrawFrame(const FramePlan& plan, ScreenDraw drawScreen);
