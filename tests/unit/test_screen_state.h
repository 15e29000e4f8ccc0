// The state a test run starts from in the unit tests of the test screen: no question read and
// nothing run, the draws' seed fixed, a fixed test, the lesson list of the first section with
// option 1 chosen, as the program has it when the pupil presses Q.
#pragma once

#include <cstdint>

#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

// A teacher's fixed test (order = file, shuffle_options = no): the questions in the file's order
// with their options as the file has them, which these tests take unless they say otherwise.
inline constexpr DrawRule kFixedTest{kTestQuestions, false, false};

inline void StartFromTheLessonList(std::uint64_t seed) {
    app = AppState{};
    testQuestion = Question{};
    testFileFault.Clear();
    testRun = TestRun{};
    testSettings = TestSettings{};
    testSettings.draw = kFixedTest;
    FixRunSeeds(seed);
    app.screen = ScreenLessons;
    app.menuItem = 1;
    app.selectedOption = 1;
}
