// The frame loop: the idle call sleeps to the pace, advances the screen once, decides the frame
// once and draws it, unless it is the frame on the window already, or shows only the
// decoration's strips; the window system's display call draws the frame afresh; the caret
// blinks by a timer.
#include "app/frame_loop.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/frame.h"
#include "app/frame_pace.h"
#include "app/screen_frame.h"
#include "base/steady_time.h"
#include "lessons/lesson_screen.h"
#include "platform/full_screen.h"
#include "platform/present_region.h"
#include "platform/screen.h"
#include "platform/window_watch.h"
#include "render/kept_layer.h"
#include "render/program_fonts.h"
#include "state/app_state.h"
#include "state/window_size.h"

namespace {

constexpr unsigned kHiddenCheckMs = 250;  // between two checks that a hidden window still exists

FramePace framePace;  // the whole run
StepClock stepClock;  // the whole run, restarted with the frame shown

// The window is shown: not unmapped, not wholly covered. While it is not, the idle call rests,
// and hiddenWatch numbers the check of the window that runs then (an earlier one stops).
bool windowShown = true;
int hiddenWatch = 0;

// The window system has asked for the window's first frame (it is up on the screen). Until then
// the idle call only asks for that frame, and nothing on the screen moves: the intro fades in
// from the first frame a pupil sees.
bool windowDrawn = false;

// The signature of the frame on the window: the one drawn last.
std::optional<std::string> shownFrame;

// The frame on the window, as far as the strips need it: its signature but the page's decoration,
// and whether the back buffer still holds it (a swap may leave the back buffer undefined).
std::optional<std::string> shownButDecoration;
bool backBufferHoldsShown = false;

// Text keeps its place in the layout: the fonts are sized for the screen while the window covers
// it, for the window while it is one of its own.
void FitFontsToWindow() {
    if (FullScreenOn())
        FitFonts(ScreenWidth(), ScreenHeight());
    else
        FitFonts(windowSize.width, windowSize.height);
}

// A frame drawn in full and swapped, paced.
void ShowFrame(const FramePlan& plan) {
    StartPacedFrame();
    FitFontsToWindow();
    DrawFrame(plan, DrawScreen);
    glutSwapBuffers();
}

// The frame the plan decides is shown in full: the one on the window from now on.
void ShowInFull(const FramePlan& plan) {
    shownFrame = plan.signature;
    NoteFrameSwapped(plan, false);
    ShowFrame(plan);
}

}  // namespace

bool undrawnRepeatsEnabled = true;
bool decorStripsEnabled = true;

void OnCaretTimer(int) {
    app.caretVisible = !app.caretVisible;
    StepLessonNote();
    glutTimerFunc(kCaretPeriodMs, OnCaretTimer, 0);
}

void OnReshape(int width, int height) {
    glViewport(0, 0, width, height);
    windowSize = {width, height};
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

// The idle call: it sleeps first until the next frame is due, so that the frames do not come
// faster than the pace; the screen takes a step for every frame period that has passed; then the
// frame is decided once, and drawn unless it is the frame on the window already, which only
// keeps the pace, or shown by the decoration's strips alone.
void OnIdle() {
    if (const std::int64_t wait = FrameWait(framePace, SteadyNanoseconds()); wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    if (!windowDrawn) {
        StartPacedFrame();
        glutPostRedisplay();
        return;
    }
    AdvanceScreen(TakeSteps(stepClock, SteadyNanoseconds()));
    const FramePlan plan = DecideFrame();
    if (undrawnRepeatsEnabled && shownFrame && shownFrame == plan.signature) {
        StartPacedFrame();
        return;
    }
    if (ChangedStripsCanBeShown(plan)) {
        StartPacedFrame();
        shownFrame = plan.signature;
        ShowChangedStrips(plan);
        return;
    }
    ShowInFull(plan);
}

// Every display call but the one the idle call asks for before the window is up is the window
// system's: the window shown again, resized, or back after a suspend or a driver's reset, when a
// kept layer may hold garbage; it draws every layer afresh. The first is the frame loop's first
// frame, which takes its step as every frame does.
void OnWindowDisplay() {
    if (!windowDrawn) {
        windowDrawn = true;
        AdvanceScreen(TakeSteps(stepClock, SteadyNanoseconds()));
    }
    ForgetKeptLayer();
    ShowInFull(DecideFrame());
}

void OnDisplay() {
    ShowFrame(DecideFrame());
}

void ForgetShownFrame() {
    shownFrame.reset();
    stepClock = StepClock{};
    ForgetShownStrips();
}

void StartPacedFrame() {
    StartFrame(framePace, SteadyNanoseconds());
}

void NoteFrameSwapped(const FramePlan& plan, bool backBufferKept) {
    shownButDecoration = plan.butDecoration;
    backBufferHoldsShown = backBufferKept;
}

bool ChangedStripsCanBeShown(const FramePlan& plan) {
    if (!decorStripsEnabled || plan.screen != ScreenLessons || !shownButDecoration) return false;
    return RegionsCanBeShown() && plan.butDecoration == shownButDecoration;
}

// The strips are drawn as the whole frame is, but inside a scissor each: the clear, the kept
// page put back, the rows of bars and whatever lies over them.
void ShowChangedStrips(const FramePlan& plan) {
    const int width = windowSize.width, height = windowSize.height;
    if (!backBufferHoldsShown) {
        DrawFrame(plan, DrawScreen);
        ShowRegion(0, 0, width, height);
        NoteFrameSwapped(plan, true);
        return;
    }
    const int strip = std::min(DecorStripHeight(height), height);
    const int bottoms[] = {0, height - strip};
    glEnable(GL_SCISSOR_TEST);
    for (const int bottom : bottoms) {
        glScissor(0, bottom, width, strip);
        DrawFrame(plan, DrawScreen);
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
    windowShown = true;
    hiddenWatch = 0;
    shownFrame.reset();
    shownButDecoration.reset();
    backBufferHoldsShown = false;
}
