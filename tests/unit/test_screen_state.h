// The state a test run starts from in the unit tests of the test screen: no question read and
// nothing run, the draws' seed fixed, the lesson list of the first section with option 1
// chosen, as the program has it when the pupil presses Q.
#pragma once

#include <cstdint>

#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

inline void StartFromTheLessonList(std::uint64_t seed) {
    app = AppState{};
    testQuestion = Question{};
    testFileFault.Clear();
    testRun = TestRun{};
    testDrawRule = DrawRule{};
    FixRunSeeds(seed);
    app.screen = ScreenLessons;
    app.menuItem = 1;
    app.selectedOption = 1;
}
