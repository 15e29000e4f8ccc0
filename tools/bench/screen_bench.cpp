// The screens set up through their own key procedures where a pupil's keys lead there, and
// their frames timed in turn with the floor's, so that a change of load falls on both.
#include "tools/bench/screen_bench.h"

#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "common/program.h"
#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "quiz/quiz_screen.h"
#include "tools/bench/bench_table.h"
#include "tools/bench/in_process.h"

namespace {

constexpr int kWarmUpFrames = 3;

struct ScreenCase {
    std::string name;
    std::function<void()> setUp;                  // from the state start-up left
    std::function<void()> everyFrame = [] {};     // what the idle call does before a frame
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

// The ring rolls between the first two panels for as long as it is measured.
void RollMenu() {
    if (!app.menuRollingUp && !app.menuRollingDown) MenuKey(app.menuItem == 1 ? kKeyDown : kKeyUp);
    AnimateMenu();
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
        {"lesson list", [] { ToLessonList(1); }},
        {"theory page", [] { ToPage(1, 3, 1); }},
        {"exercise page, field open",
         [] {
             ToPage(1, 3, 6);
             LessonKey(kKeyEnter);
             LessonKey('1');
             LessonKey('2');
             app.caretVisible = true;
         }},
    };
    for (const Solid& solid : kSolids) {
        const std::string name = std::string("viewer ") + solid.name;
        cases.push_back({name + ", as opened", [=] { ToViewer(solid.section, solid.lessonIndex, kOpened); }});
        cases.push_back({name + ", solid + options 3, 4",
                         [=] { ToViewer(solid.section, solid.lessonIndex, kSolidAll); }});
        cases.push_back({name + ", wire + options 3, 4",
                         [=] { ToViewer(solid.section, solid.lessonIndex, kWireAll); }});
    }
    cases.push_back({"test question", [] {
                         ToLessonList(1);
                         LessonKey('q');
                     }});
    cases.push_back({"test results", [] {
                         ToLessonList(1);
                         LessonKey('q');
                         for (int i = 0; i < 10; ++i) TestKey(kKeyEnter);
                     }});
    cases.push_back({"help over the menu", [] {
                         ToMenu();
                         OnSpecialKey(kKeyF1, 0, 0);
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

void BenchScreens(int pairs, const std::string& only) {
    for (const ScreenCase& screen : Screens()) {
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
        PrintRow("frame: " + screen.name, MedianAndSpread(program, "ms"), MedianAndSpread(floor, "ms"),
                 Median(program) / Median(floor));
    }
    RestartState();
}
