// The screens set up through their own key procedures where a pupil's keys lead there, and
// their frames timed in turn with the floor's, so that a change of load falls on both.
#include "tools/bench/screen_bench.h"

#include <GL/freeglut.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "app/frame_pace.h"
#include "app/startup.h"
#include "common/program.h"
#include "lessons/lesson_screen.h"
#include "lessons/page_decor.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "quiz/quiz_screen.h"
#include "render/kept_layer.h"
#include "state/app_state.h"
#include "tools/bench/bench_table.h"
#include "tools/bench/in_process.h"
#include "viewer/cutting_plane.h"

namespace {

constexpr int kWarmUpFrames = 3;

struct ScreenCase {
    std::string name;
    std::function<void()> setUp;                  // from the state start-up left
    std::function<void()> everyFrame = [] {};     // what happens before each frame but its step
    bool keptLayer = false;                       // the screen keeps a layer between frames
};

void ToMenu() {
    OnKeyboard(' ', 0, 0);
}

void ToLessonList(int section) {
    ToMenu();
    app.menuItem = static_cast<std::uint8_t>(section);
    MenuKey(kKeyEnter);
}

// Page `page` of lesson `lessonIndex` of the section, turned to by the arrow keys.
void ToPage(int section, int lessonIndex, int page) {
    ToLessonList(section);
    for (int i = 1; i < lessonIndex; ++i) LessonKey(kKeyDown);
    LessonKey(kKeyEnter);
    for (int i = 1; i < page; ++i) LessonKey(kKeyRight);
}

// The viewer of a lesson's solid with the given options on.
void ToViewer(int section, int lessonIndex, OneBased<bool, 4> toggles) {
    ToPage(section, lessonIndex, 1);
    LessonKey(kKeySpace);
    app.viewerToggle = toggles;
}

// The ring rolls between the first two panels for as long as it is measured (each frame takes a
// step of the roll as it advances).
void RollMenu() {
    if (!app.menuRollingUp && !app.menuRollingDown) MenuKey(app.menuItem == 1 ? kKeyDown : kKeyUp);
}

std::vector<ScreenCase> Screens() {
    constexpr OneBased<bool, 4> kOpened{{true, false, false, false}};
    constexpr OneBased<bool, 4> kSolidAll{{true, false, true, true}};
    constexpr OneBased<bool, 4> kWireAll{{false, true, true, true}};
    struct Solid {
        const char* name;
        int section, lessonIndex;
    };
    constexpr Solid kSolids[] = {{"cube", 1, 3}, {"pyramid", 1, 4}, {"cylinder", 2, 1}, {"cone", 2, 2},
                                 {"sphere", 2, 3}};

    std::vector<ScreenCase> cases{
        {"intro", [] {}},
        {"menu at rest", ToMenu},
        {"menu rolling", ToMenu, RollMenu},
        {"lesson list", [] { ToLessonList(1); }, [] {}, true},
        {"theory page", [] { ToPage(1, 3, 1); }, [] {}, true},
        {"exercise page, field open",
         [] {
             ToPage(1, 3, 6);
             LessonKey(kKeyEnter);
             LessonKey('1');
             LessonKey('2');
             app.caretVisible = true;
         },
         [] {}, true},
    };
    for (const Solid& solid : kSolids) {
        const std::string name = std::string("viewer ") + solid.name;
        cases.push_back({name + ", as opened", [=] { ToViewer(solid.section, solid.lessonIndex, kOpened); }});
        cases.push_back({name + ", solid + options 3, 4",
                         [=] { ToViewer(solid.section, solid.lessonIndex, kSolidAll); }});
        cases.push_back({name + ", wire + options 3, 4",
                         [=] { ToViewer(solid.section, solid.lessonIndex, kWireAll); }});
        // The cutting plane through the solid's centre: the clipped solid and its section.
        cases.push_back({name + ", section", [=] {
                             ToViewer(solid.section, solid.lessonIndex, kOpened);
                             app.viewerPlaneOn = true;
                             PutPlane(0.0);
                         }});
    }
    cases.push_back({"viewer dodecahedron, section", [] {
                         ToViewer(1, 5, kOpened);
                         app.viewerPolyhedron = 4;
                         app.viewerPlaneOn = true;
                         PutPlane(0.0);
                     }});
    cases.push_back({"test question", [] {
                         ToLessonList(1);
                         LessonKey('q');
                     },
                     [] {}, true});
    cases.push_back({"test results", [] {
                         ToLessonList(1);
                         LessonKey('q');
                         for (int i = 0; i < 10; ++i) TestKey(kKeyEnter);
                     },
                     [] {}, true});
    cases.push_back({"help over the menu", [] {
                         ToMenu();
                         OnSpecialKey(SpecialF1, 0, 0);
                     }});
    cases.push_back({"about box", [] {
                         ToMenu();
                         app.menuItem = 3;
                         MenuKey(kKeyEnter);
                     }});
    return cases;
}

// The timed frames, in a procedure of their own so that a profiler can count them alone
// (valgrind --tool=callgrind --toggle-collect='*MeasurePairs*'), after the warm-up.
[[gnu::noinline]] void MeasurePairs(const ScreenCase& screen, int pairs, std::vector<double>& program,
                                    std::vector<double>& floor) {
    for (int i = 0; i < pairs; ++i) {
        auto start = BenchClock::now();
        FloorFrame();
        floor.push_back(MillisecondsSince(start));
        screen.everyFrame();
        start = BenchClock::now();
        ProgramFrame();
        program.push_back(MillisecondsSince(start));
    }
}

}  // namespace

void BenchScreens(int pairs, const std::string& only, bool print) {
    std::vector<ScreenCase> screens;
    for (const ScreenCase& screen : Screens()) {
        screens.push_back(screen);
        // The cost of a change: every frame draws the layer and keeps it anew.
        if (screen.keptLayer && keptLayersEnabled)
            screens.push_back({screen.name + ", its layer kept anew", screen.setUp, [everyFrame = screen.everyFrame] {
                                   everyFrame();
                                   ForgetKeptLayer();
                               }});
    }
    for (const ScreenCase& screen : screens) {
        if (screen.name.find(only) == std::string::npos) continue;
        RestartState();
        screen.setUp();
        for (int i = 0; i < kWarmUpFrames; ++i) {
            screen.everyFrame();
            ProgramFrame();
            FloorFrame();
        }
        std::vector<double> program, floor;
        MeasurePairs(screen, pairs, program, floor);
        if (print)
            PrintRow("frame: " + screen.name, MedianAndSpread(program, "ms"), MedianAndSpread(floor, "ms"),
                 Median(program) / Median(floor));
    }
    RestartState();
}

namespace {

double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);  // every thread of the process: the renderer's too
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// One pass of GLUT's main loop as glutMainLoop makes it: the window's events and a frame when
// one was asked for, then the idle call.
void MainLoopPass() {
    glutMainLoopEvent();
    OnIdle();
}

std::int64_t Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchClock::now().time_since_epoch()).count();
}

// The floor's clear and swap, paced the same way.
void FloorLoopPass(FramePace& pace) {
    glutMainLoopEvent();
    if (const std::int64_t wait = FrameWait(pace, Nanoseconds()); wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    StartFrame(pace, Nanoseconds());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

// CPU share in per cent of one CPU and frames a second of `pass` run for `seconds`.
std::pair<double, double> CpuShare(double seconds, const std::function<void()>& pass) {
    for (int i = 0; i < kWarmUpFrames; ++i) pass();
    const double cpuStart = CpuSeconds();
    const auto start = BenchClock::now();
    int frames = 0;
    while (MillisecondsSince(start) < seconds * 1000.0) {
        pass();
        ++frames;
    }
    const double wall = MillisecondsSince(start) / 1000.0;
    return {100.0 * (CpuSeconds() - cpuStart) / wall, frames / wall};
}

}  // namespace

void BenchPacing(double seconds) {
    struct IdleCase {
        const char* name;
        std::function<void()> setUp;
        bool wholeWave = false;  // measured over at least a whole wave of the page's decoration
        bool everyFrameDrawn = false;  // in full and swapped, as before frames at rest were left
                                       // undrawn and the decoration's strips shown alone
    };
    const auto toPage = [] { ToPage(1, 3, 1); };
    const IdleCase idle[] = {
        {"intro", [] {}},
        {"intro after its fade", [] { app.introFade = 1.0f; }},
        {"menu at rest", ToMenu},
        {"about box", [] {
             ToMenu();
             app.menuItem = 3;
             MenuKey(kKeyEnter);
         }},
        {"lesson list", [] { ToLessonList(1); }},
        {"test question", [] {
             ToLessonList(1);
             LessonKey('q');
         }},
        {"lesson page", toPage, true},
        {"lesson page, every frame drawn", toPage, true, true},
        {"exercise page, field open", [] {
             ToPage(1, 3, 6);
             LessonKey(kKeyEnter);
         }, true},
        {"viewer at rest", [] {
             ToPage(1, 3, 1);
             LessonKey(kKeySpace);
         }},
        {"viewer at rest, every frame drawn", [] {
             ToPage(1, 3, 1);
             LessonKey(kKeySpace);
         }, false, true},
    };
    // The decoration's wave: kDecorWaveEnd / kDecorWaveStep frames at 60 a second.
    const double waveSeconds = static_cast<double>(kDecorWaveEnd / kDecorWaveStep) / 60.0;
    FramePace floorPace;
    const auto [floorShare, floorRate] = CpuShare(seconds, [&] { FloorLoopPass(floorPace); });
    char floorCell[64];
    std::snprintf(floorCell, sizeof floorCell, "floor %.1f %% at %.1f frames/s; target 25 %%", floorShare, floorRate);
    for (const IdleCase& screen : idle) {
        RestartState();
        screen.setUp();
        undrawnRepeatsEnabled = decorStripsEnabled = !screen.everyFrameDrawn;
        const double measured = screen.wholeWave && seconds >= 1.0 ? std::max(seconds, waveSeconds) : seconds;
        const auto [share, rate] = CpuShare(measured, MainLoopPass);
        undrawnRepeatsEnabled = decorStripsEnabled = true;
        char cell[64];
        std::snprintf(cell, sizeof cell, "%.1f %% of one CPU, %.1f frames/s", share, rate);
        PrintRow(std::string("idle ") + screen.name + ", main loop", cell, floorCell, share / 25.0);
    }

    // A roll of the ring by one panel: 45 steps, one a frame; 0.75 s at 60 frames a second.
    RestartState();
    ToMenu();
    for (int i = 0; i < kWarmUpFrames; ++i) MainLoopPass();
    std::vector<double> rolls;
    for (int roll = 0; roll < (seconds < 1.0 ? 1 : 5); ++roll) {
        const std::uint8_t from = app.menuItem;
        MenuKey(from == 1 ? kKeyDown : kKeyUp);
        const auto start = BenchClock::now();
        while (app.menuItem == from && MillisecondsSince(start) < 10'000.0) MainLoopPass();
        rolls.push_back(MillisecondsSince(start));
    }
    PrintRow("menu roll by one panel", MedianAndSpread(rolls, "ms"), "target 750 ms", Median(rolls) / 750.0);
    RestartState();
}
