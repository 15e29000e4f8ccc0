// Start-up sequence: the window, its callbacks and the drawing state; the idle and timer
// callbacks.
#include "app/startup.h"

#include <GL/freeglut.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "app/frame_key.h"
#include "app/frame_pace.h"
#include "app/gl_setup.h"
#include "menu/menu.h"
#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/display.h"
#include "platform/full_screen.h"
#include "platform/heap.h"
#include "platform/keyboard_layout.h"
#include "platform/swap_control.h"
#include "platform/window.h"
#include "viewer/drag.h"

namespace {
constexpr int kWindowWidth = 640;   // pixels, before full screen
constexpr int kWindowHeight = 480;  // pixels, before full screen
constexpr int kWindowX = 100;
constexpr int kWindowY = 100;
constexpr unsigned kCaretPeriodMs = 200;

// The GLUT timer callback: the caret's blink.
void OnTimer(int) {
    app.caretVisible = !app.caretVisible;
    glutTimerFunc(kCaretPeriodMs, OnTimer, 0);
}

FramePace framePace;  // the whole run

// The key of the frame on the window: the one the window system's last display call drew.
std::optional<std::string> shownFrame;

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

bool undrawnRepeatsEnabled = true;

void Startup(int argc, char** argv) {
    ClearConsole();
    UseWindows1251Keyboard();
    ReportDisplayFailures();
    OpenWindow(argc, argv, "Vellomir", kWindowWidth, kWindowHeight, kWindowX, kWindowY);
    // Windows looked the window up by its title and took its device context for the font
    // services; the fonts here are rasterised by FreeType and need neither.
    EnterFullScreen();
    SyncSwapToDisplay();

    glutDisplayFunc(OnWindowDisplay);
    glutKeyboardFunc(OnKeyboard);
    glutSpecialFunc(OnSpecialKey);
    glutMouseFunc(OnMouse);
    glutMotionFunc(OnMotion);
    glutIdleFunc(OnIdle);
    glutTimerFunc(kCaretPeriodMs, OnTimer, 0);

    const bool dataFolders = DataFoldersPresent();
    PrepareDrawing();
    app.dataFoldersMissing = !dataFolders;
    // Only now: the catalogue's pictures, decoded one after another at start-up, reuse the
    // heap's space rather than map and fault in fresh pages for every one.
    KeepLargeBuffersOffTheHeap();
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
    glutPostRedisplay();
}

void OnWindowDisplay() {
    shownFrame = NextFrameKey();
    NoteFrameSwapped(false);
    OnDisplay();
}

void ForgetShownFrame() {
    shownFrame.reset();
    ForgetShownStrips();
}

void StartPacedFrame() {
    StartFrame(framePace, SteadyNanoseconds());
}
