// The soak: the keys of a pupil who reads every lesson back and forth, then takes test after
// test. Each page turn reads a page file and replaces the page picture; each question reads
// the test file.
#include "tools/bench/soak_bench.h"

#include <algorithm>

#include "common/program.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "tools/bench/in_process.h"

namespace {

// Forwards to the last page and back to the first, in each of the eight lessons.
constexpr int kTurnsThroughAllLessons = [] {
    int turns = 0;
    for (const LessonInfo& info : kLessons) turns += 2 * (info.pageCount - 1);
    return turns;
}();

void LessonKeyAndFrame(int key) {
    LessonKey(key);
    ProgramFrame();
}

void OpenList(int section) {
    RestartState();
    app.screen = ScreenMenu;
    app.menuItem = static_cast<std::uint8_t>(section);
    MenuKey(kKeyEnter);
}

// Through every page of the lessons and back, lesson after lesson, until `turns` pages.
void TurnPages(int turns) {
    int done = 0;
    while (done < turns) {
        for (const LessonInfo& info : kLessons) {
            OpenList(info.section);
            for (int i = 1; i < info.lessonIndex; ++i) LessonKey(kKeyDown);
            LessonKeyAndFrame(kKeyEnter);
            for (int page = 1; page < info.pageCount && done < turns; ++page, ++done)
                LessonKeyAndFrame(kKeyRight);
            for (int page = info.pageCount; page > 1 && done < turns; --page, ++done)
                LessonKeyAndFrame(kKeyLeft);
            LessonKeyAndFrame(kKeyEscape);
            if (done >= turns) return;
        }
    }
}

// A whole run each time, alternating the two tests: Q on the list, ten answers, then the
// results closed back to the list.
void RunTests(int runs) {
    for (int run = 0; run < runs; ++run) {
        OpenList(1 + run % 2);
        LessonKeyAndFrame('q');
        for (int question = 0; question < kTestQuestions; ++question) {
            TestKey(kKeyDown);
            TestKey(kKeyEnter);
            ProgramFrame();
        }
        TestKey(kKeyEnter);
        ProgramFrame();
    }
}

}  // namespace

SoakMemory SoakMemoryUse(int pageTurns, int testRuns) {
    SoakMemory memory;
    memory.before = ReadMemoryUse();
    const int firstPass = std::min(pageTurns, kTurnsThroughAllLessons);
    TurnPages(firstPass);
    memory.afterFirstPass = ReadMemoryUse();
    TurnPages(pageTurns - firstPass);
    memory.afterPageTurns = ReadMemoryUse();
    RunTests(testRuns);
    memory.afterTestRuns = ReadMemoryUse();
    RestartState();
    return memory;
}
