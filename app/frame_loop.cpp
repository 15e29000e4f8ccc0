// The frame loop: the idle call sleeps to the pace, asks for the next frame unless it would be
// the one on the window, or shows only the decoration's strips; the display call draws and
// shows a frame; the caret blinks by a timer.
#include "app/frame_loop.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "app/frame_key.h"
#include "app/frame_pace.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "platform/full_screen.h"
#include "platform/present_region.h"
#include "platform/screen.h"
#include "platform/window_watch.h"
#include "render/kept_layer.h"

namespace {

constexpr unsigned kHiddenCheckMs = 250;  // between two checks that a hidden window still exists

FramePace framePace;  // the whole run
StepClock stepClock;  // the whole run, restarted with the frame shown

// The idle call has asked for a frame that no display call has drawn yet: the window system
// may draw nothing for a while (a window hidden without a word), and the pace must hold.
bool frameAsked = false;

// The window is shown: not unmapped, not wholly covered. While it is not, the idle call rests,
// and hiddenWatch numbers the check of the window that runs then (an earlier one stops).
bool windowShown = true;
int hiddenWatch = 0;

// The key of the frame on the window: the one the window system's last display call drew.
std::optional<std::string> shownFrame;

// The frame on the window, as far as the strips need it: its key but the page's decoration,
// and whether the back buffer still holds it (a swap may leave the back buffer undefined).
std::optional<std::string> shownButDecoration;
bool backBufferHoldsShown = false;

// Set by the idle call when it asks for the next frame. A display call nobody asked for is the
// window system's: the window shown again, resized, or back after a suspend or a driver's
// reset, when a kept layer may hold garbage; it draws every layer afresh.
bool redrawAsked = false;

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Text keeps its place in the layout: the fonts are sized for the screen while the window covers
// it, for the window while it is one of its own.
void FitFontsToWindow() {
    if (FullScreenOn())
        FitFonts(ScreenWidth(), ScreenHeight());
    else
        FitFonts(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace

bool undrawnRepeatsEnabled = true;
bool decorStripsEnabled = true;

void OnCaretTimer(int) {
    app.caretVisible = !app.caretVisible;
    StepLessonNote();
    glutTimerFunc(kCaretPeriodMs, OnCaretTimer, 0);
}

void OnHiddenCheck(int watch) {
    if (windowShown || watch != hiddenWatch) return;
    if (!WindowExists()) EndForLostWindow();
    glutTimerFunc(kHiddenCheckMs, OnHiddenCheck, watch);
}

void OnWindowStatus(int state) {
    const bool shown = state != GLUT_HIDDEN && state != GLUT_FULLY_COVERED;
    if (shown == windowShown) return;
    windowShown = shown;
    if (shown) {
        ForgetShownFrame();
        glutIdleFunc(OnIdle);
    } else {
        glutIdleFunc(nullptr);
        glutTimerFunc(kHiddenCheckMs, OnHiddenCheck, ++hiddenWatch);
    }
}

// The idle call asks for the next frame: it sleeps first until that frame is due, so that
// the redraw does not spin faster than the pace, even when the window system draws nothing for
// the frame asked. The animations take a step for every frame period that has passed: the
// menu's roll here, the others as the frame is drawn and, for the frames that were due and
// not drawn, here. A frame that would be the one on the window is neither drawn nor shown: it
// only advances what drawing it would have, and keeps the pace.
void OnIdle() {
    if (frameAsked) StartPacedFrame();
    if (const std::int64_t wait = FrameWait(framePace, SteadyNanoseconds()); wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    const int steps = TakeSteps(stepClock, SteadyNanoseconds());
    if (app.screen == ScreenMenu)
        for (int i = 0; i < steps; ++i) AnimateMenu();
    StepFrames(steps - 1);
    std::optional<std::string> next = NextFrameKey();
    if (undrawnRepeatsEnabled && shownFrame && shownFrame == next) {
        StartPacedFrame();
        StepUndrawnFrame();
        return;
    }
    if (ChangedStripsCanBeShown()) {
        StartPacedFrame();
        shownFrame = std::move(next);
        ShowChangedStrips();
        return;
    }
    frameAsked = true;
    redrawAsked = true;
    glutPostRedisplay();
}

void OnWindowDisplay() {
    if (!redrawAsked) ForgetKeptLayer();
    redrawAsked = false;
    shownFrame = NextFrameKey();
    NoteFrameSwapped(false);
    OnDisplay();
}

void OnDisplay() {
    frameAsked = false;
    StartPacedFrame();
    FitFontsToWindow();
    ComposeFrame();
    glutSwapBuffers();
}

void ForgetShownFrame() {
    shownFrame.reset();
    frameAsked = false;
    stepClock = StepClock{};
    ForgetShownStrips();
}

void StartPacedFrame() {
    StartFrame(framePace, SteadyNanoseconds());
}

void NoteFrameSwapped(bool backBufferKept) {
    shownButDecoration = app.screen == ScreenLessons ? FrameKeyButDecoration() : std::nullopt;
    backBufferHoldsShown = backBufferKept;
}

bool ChangedStripsCanBeShown() {
    if (!decorStripsEnabled || app.screen != ScreenLessons || !shownButDecoration) return false;
    return RegionsCanBeShown() && FrameKeyButDecoration() == shownButDecoration;
}

// The strips are drawn as the whole frame is, but inside a scissor each: the clear, the kept
// page put back, the rows of bars and whatever lies over them. The page's decoration advances
// once, as a frame drawn in full advances it.
void ShowChangedStrips() {
    const int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    if (!backBufferHoldsShown) {
        ComposeFrame();
        ShowRegion(0, 0, width, height);
        NoteFrameSwapped(true);
        return;
    }
    const int strip = std::min(DecorStripHeight(height), height);
    const int bottoms[] = {0, height - strip};
    const LessonState before = lesson;
    glEnable(GL_SCISSOR_TEST);
    for (const int bottom : bottoms) {
        if (bottom != 0) {
            lesson.decorWave = before.decorWave;
            lesson.decorSwap = before.decorSwap;
        }
        glScissor(0, bottom, width, strip);
        ComposeFrame();
    }
    glDisable(GL_SCISSOR_TEST);
    for (const int bottom : bottoms) ShowRegion(0, bottom, width, strip);
}

void ForgetShownStrips() {
    shownButDecoration.reset();
    backBufferHoldsShown = false;
}

void ResetFrameLoop() {
    framePace = FramePace{};
    stepClock = StepClock{};
    frameAsked = false;
    windowShown = true;
    hiddenWatch = 0;
    shownFrame.reset();
    shownButDecoration.reset();
    backBufferHoldsShown = false;
    redrawAsked = false;
}
