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
#include "platform/present_region.h"
#include "render/kept_layer.h"

namespace {

FramePace framePace;  // the whole run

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

}  // namespace

bool undrawnRepeatsEnabled = true;
bool decorStripsEnabled = true;

void OnCaretTimer(int) {
    app.caretVisible = !app.caretVisible;
    glutTimerFunc(kCaretPeriodMs, OnCaretTimer, 0);
}

// The idle call asks for the next frame: it sleeps first until that frame is due, so that
// the redraw does not spin faster than the pace. Idle calls between which no frame was drawn
// find it due at once. A frame that would be the one on the window is neither drawn nor
// shown: it only advances what drawing it would have, and keeps the pace.
void OnIdle() {
    if (const std::int64_t wait = FrameWait(framePace, SteadyNanoseconds()); wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    if (app.screen == ScreenMenu) AnimateMenu();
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
    StartPacedFrame();
    ComposeFrame();
    glutSwapBuffers();
}

void ForgetShownFrame() {
    shownFrame.reset();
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
