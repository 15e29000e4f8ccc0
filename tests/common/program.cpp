// The in-process program: its start-up, the one restart of every global record, and the
// key helpers.
#include "common/program.h"

#include <GL/freeglut.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "app/gl_setup.h"
#include "app/startup.h"
#include "lessons/lesson_state.h"
#include "platform/keyboard_layout.h"
#include "quiz/quiz_question.h"
#include "quiz/test_review.h"
#include "quiz/quiz_run.h"
#include "journal/journal.h"
#include "journal/settings.h"
#include "render/gl_capabilities.h"
#include "render/kept_layer.h"

namespace {

constexpr int kFullScreenTimeoutMs = 20000;
constexpr int kFontListCount = 255;  // names a font reserves
constexpr int kIdleCallsARoll = 46;  // 45 one-degree steps and the one that ends the roll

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

struct GlobalRecord {
    std::string_view name;
    void (*restart)();
};

// Every global record of the program but the catalogue's textures (render/textures.h), which
// live for the whole run.
constexpr std::array<GlobalRecord, 17> kGlobalRecords{{
    {"lesson", RestartLesson},
    {"testQuestion", [] { testQuestion = Question{}; }},
    {"testFileFault", [] { testFileFault.Clear(); }},
    {"testReview", [] { testReview = TestReview{}; }},
    {"testRun", [] { testRun = TestRun{}; }},
    {"testDrawRule", [] { testDrawRule = DrawRule{}; }},
    {"runSeeds", [] { runSeeds = RunSeeds{}; }},
    {"settings", [] { settings = Settings{}; }},
    {"journal", [] {
         journal = JournalState{};
         journal.machine = MachineName();
     }},
    {"journalTrial", [] { journalTrial = JournalTrial{}; }},
    {"keyboardLayout", [] { keyboardLayout = KeyboardLayoutState{}; }},
    {"keptLayersEnabled", [] { keptLayersEnabled = true; }},
    {"keptLayersByBlit", [] { keptLayersByBlit = true; }},
    // As the window's GL answers (a test may have narrowed it), with the layer path chosen
    // from it forgotten.
    {"glCapabilities", [] {
         if (started) ReadGlCapabilities();
         ForgetKeptLayer();
     }},
    // With the frame the window shows, which the restart leaves unknown.
    {"undrawnRepeatsEnabled", [] {
         undrawnRepeatsEnabled = true;
         ForgetShownFrame();
     }},
    {"decorStripsEnabled", [] { decorStripsEnabled = true; }},
    {"app", RestartApp},
}};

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
    // The GL drawable takes the window's new size at a buffer swap; the program's first frame
    // would make it, and no frame has been drawn yet.
    glutSwapBuffers();
}

bool ProgramStarted() {
    return started;
}

void RestartState() {
    for (const GlobalRecord& record : kGlobalRecords) record.restart();
}

std::vector<std::string_view> RestoredRecords() {
    std::vector<std::string_view> names;
    for (const GlobalRecord& record : kGlobalRecords) names.push_back(record.name);
    return names;
}

void Press(unsigned char key) {
    DispatchKeyboard(key, 0);
    OnDisplay();
}

void PressSpecial(int key) {
    OnSpecialKey(key, 0, 0);
    OnDisplay();
}

void RollMenu(int key) {
    OnSpecialKey(key, 0, 0);
    OnDisplay();
    for (int i = 0; i < kIdleCallsARoll; ++i) OnIdle();
    OnDisplay();
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) OnDisplay();
}

void PumpEvents(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) glutMainLoopEvent();
}
