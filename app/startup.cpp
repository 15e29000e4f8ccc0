// Start-up sequence: the window, its callbacks and the drawing state.
#include "app/startup.h"

#include <GL/freeglut.h>

#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "app/gl_setup.h"
#include "app/settings_load.h"
#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/data_folder.h"
#include "platform/display.h"
#include "platform/full_screen.h"
#include "platform/heap.h"
#include "platform/keyboard_layout.h"
#include "platform/swap_control.h"
#include "platform/window.h"
#include "platform/window_watch.h"
#include "state/app_state.h"
#include "state/window_size.h"
#include "viewer/drag.h"

namespace {
constexpr int kWindowWidth = 640;   // pixels, before full screen
constexpr int kWindowHeight = 480;  // pixels, before full screen
constexpr int kWindowX = 100;
constexpr int kWindowY = 100;
}  // namespace

void Startup(int argc, char** argv) {
    ClearConsole();
    UseWindows1251Keyboard();
    ReportDisplayFailures();
    ReportDisplayLoss();
    OpenWindow(argc, argv, "Vellomir", kWindowWidth, kWindowHeight, kWindowX, kWindowY);
    windowSize = {kWindowWidth, kWindowHeight};
    // Windows looked the window up by its title and took its device context for the font
    // services; the fonts here are rasterised by FreeType and need neither.
    EnterFullScreen();
    SyncSwapToDisplay();

    glutDisplayFunc(OnWindowDisplay);
    glutReshapeFunc(OnReshape);
    glutKeyboardFunc(OnKeyboard);
    glutSpecialFunc(OnSpecialKey);
    glutMouseFunc(OnMouse);
    glutMotionFunc(OnMotion);
    glutIdleFunc(OnIdle);
    WatchWindowStatus(OnWindowStatus);
    glutTimerFunc(kCaretPeriodMs, OnCaretTimer, 0);

    UseDataBesideProgram();
    const bool dataFolders = DataFoldersPresent();
    LoadSettings();
    PrepareDrawing();
    app.dataFoldersMissing = !dataFolders;
    // Only now: the catalogue's pictures, decoded one after another at start-up, reuse the
    // heap's space rather than map and fault in fresh pages for every one.
    KeepLargeBuffersOffTheHeap();
}
