// The in-process program: its start-up, the one restart of every global record, and the
// key helpers.
#include "common/program.h"

#include <GL/freeglut.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "app/gl_setup.h"
#include "app/init_state.h"
#include "app/screen_frame.h"
#include "app/startup.h"
#include "journal/journal.h"
#include "lessons/lesson_state.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "render/fonts.h"
#include "render/gl_capabilities.h"
#include "render/kept_layer.h"
#include "render/program_fonts.h"
#include "render/projection.h"
#include "settings/settings_file.h"
#include "state/app_state.h"
#include "state/window_size.h"

namespace {

constexpr int kFullScreenTimeoutMs = 20000;
constexpr int kFontListCount = 255;  // names a font reserves
constexpr int kStepsARoll = 46;  // 45 one-degree steps and the one that ends the roll

bool started = false;

void DrawNothing() {}

// The window's events, with a display callback that draws nothing: waiting for the window
// changes no state a frame would change (the intro's fade).
void PassOverWindowEvents() {
    glutDisplayFunc(DrawNothing);
    glutMainLoopEvent();
    glutDisplayFunc(OnWindowDisplay);
}

// The window covers the screen, and freeglut has taken in its new size: the X server reports
// the size at once, the viewport follows only when freeglut has handled the resize.
bool FullScreenAndReshaped() {
    const int width = glutGet(GLUT_WINDOW_WIDTH);
    const int height = glutGet(GLUT_WINDOW_HEIGHT);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return width == glutGet(GLUT_SCREEN_WIDTH) && height == glutGet(GLUT_SCREEN_HEIGHT) && viewport[2] == width &&
           viewport[3] == height;
}

void RestartApp() {
    const AppState before = app;
    app = AppState{};
    InitState();
    for (FontHandle AppState::*font : {&AppState::fontCourier18, &AppState::fontSymbol12, &AppState::fontSymbol18,
                                       &AppState::fontArial50, &AppState::fontArial30, &AppState::fontTimes18}) {
        glDeleteLists(app.*font, kFontListCount);
        app.*font = before.*font;
    }
    // An earlier screen may have left its own material.
    InitMaterials();
}

void RestartLesson() {
    if (lesson.pageTexture != 0) glDeleteTextures(1, &lesson.pageTexture);
    lesson = LessonState{};
}

// Records restarted together, by the names they are defined with, between spaces.
struct GlobalRecord {
    std::string_view names;
    void (*restart)();
};

// Every global record of the program but those of KeptRecords, in the order they are put back:
// the fonts sized for the screen again before the application state keeps them.
constexpr std::array<GlobalRecord, 22> kGlobalRecords{{
    {"lesson", RestartLesson},
    {"testQuestion", [] { testQuestion = Question{}; }},
    {"testFileFault", [] { testFileFault.Clear(); }},
    {"testReview", [] { testReview = TestReview{}; }},
    {"testRun", [] { testRun = TestRun{}; }},
    {"testSettings", [] { testSettings = TestSettings{}; }},
    {"runSeeds", [] { runSeeds = RunSeeds{}; }},
    {"journalSettings", [] { journalSettings = JournalSettings{}; }},
    {"settingsState", [] { settingsState = SettingsState{}; }},
    {"journal", [] {
         journal = JournalState{};
         journal.machine = MachineName();
     }},
    {"journalTrial", [] { journalTrial = JournalTrial{}; }},
    {"keyboardLayout", [] { keyboardLayout = KeyboardLayoutState{}; }},
    {"keptLayersEnabled", [] { keptLayersEnabled = true; }},
    {"keptLayersByBlit", [] { keptLayersByBlit = true; }},
    // As the window's GL answers (a test may have narrowed it), with the kept layer and the
    // path it was kept by forgotten.
    {"glCapabilities kept choice", [] {
         if (started) ReadGlCapabilities();
         ForgetKeptLayer();
     }},
    // With the frame the window shows, which the restart leaves unknown.
    {"undrawnRepeatsEnabled", [] {
         undrawnRepeatsEnabled = true;
         ForgetShownFrame();
     }},
    {"decorStripsEnabled", [] { decorStripsEnabled = true; }},
    {"framePace stepClock windowShown hiddenWatch shownFrame shownButDecoration backBufferHoldsShown",
     ResetFrameLoop},
    // The window's, as its reshapes have left it.
    {"windowSize", [] {
         if (started) windowSize = {glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
     }},
    // The view start-up leaves, in the record and in the GL's matrices, which the restart keeps.
    {"lastView", [] {
         if (started) SetProjection(true);
     }},
    // Fonts made for a window of a test's own are made again for the screen.
    {"fontScreen", [] {
         if (started) FitFonts(ScreenWidth(), ScreenHeight());
         ForgetFontScreen();
     }},
    {"app", RestartApp},
}};

// Records that outlive a restart, with why.
constexpr std::string_view kKeptRecords[] = {
    // The hooks a test sets for itself, for as long as it needs them.
    "keyInterceptor", "endProcessInterceptor",
    // The window and the display's connection, which the restart keeps: whether the window
    // covers the screen, the error handler in place, the keypad's binding on the connection.
    "fullScreen", "badWindow", "previousErrorHandler", "keypadBound",
    // Whether the window system has drawn the window's first frame: once it has, it stays so.
    "windowDrawn",
    // GL objects of the kept layer, made once and used again at any size.
    "fbo", "layerTexture",
};

}  // namespace

void StartProgram() {
    if (started) return;
    static char name[] = "vellomir";
    static char* argv[] = {name, nullptr};
    Startup(1, argv);
    started = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFullScreenTimeoutMs);
    while (!FullScreenAndReshaped()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "the program's window never went full screen\n");
            std::exit(2);
        }
        PassOverWindowEvents();
    }
    // The window's first frame, as the window system asks for it once the window is up (the GL
    // drawable takes the window's new size at that buffer swap).
    OnWindowDisplay();
}

bool ProgramStarted() {
    return started;
}

void RestartState() {
    for (const GlobalRecord& record : kGlobalRecords) record.restart();
}

std::vector<std::string_view> RestoredRecords() {
    std::vector<std::string_view> names;
    for (const GlobalRecord& record : kGlobalRecords) {
        std::string_view rest = record.names;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            if (space != 0) names.push_back(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
    }
    return names;
}

std::vector<std::string_view> KeptRecords() {
    return {std::begin(kKeptRecords), std::end(kKeptRecords)};
}

void Press(unsigned char key) {
    DispatchKeyboard(key, 0);
    Frames(1);
}

void PressSpecial(int key) {
    OnSpecialKey(SpecialNumberOf(key), 0, 0);
    Frames(1);
}

void RollMenu(int key) {
    OnSpecialKey(SpecialNumberOf(key), 0, 0);
    Frames(1);
    StepWithoutDrawing(kStepsARoll);
    Frames(1);
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        AdvanceScreen(1);
        OnDisplay();
    }
}

void StepWithoutDrawing(int frames) {
    AdvanceScreen(frames);
}

void PumpEvents(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) glutMainLoopEvent();
}
