// The test screen's keys: each Enter scores the option shown against the right answer of the
// question on screen, then loads the next one; after the tenth, or on Escape, the results.
#include <cstdint>

#include "app/app_state.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"

namespace {

void AnswerQuestion() {
    const std::uint8_t shown = app.questionNumber;
    ++app.questionNumber;
    if (IsRightAnswer(testQuestion.answerOptions[app.selectedOption].View(), testQuestion.rightAnswer.View()))
        ++app.correctCount;
    ++app.answersGiven;
    app.selectedOption = 1;
    // Ten answers end the run, also when a file of fewer questions has come round to its
    // first again (questionNumber then never passes 10).
    if (app.answersGiven < kTestQuestions && app.questionNumber <= kTestQuestions) {
        LoadTestQuestion();
    } else {
        app.questionNumber = shown;
        app.testFinished = true;
    }
}

// Back to the lesson list, the run's counts cleared for the next one.
void LeaveTestRun() {
    app.correctCount = 0;
    app.answersGiven = 0;
    app.questionNumber = 1;
    app.selectedOption = 1;
    app.screen = ScreenLessons;
}

// A test file that cannot be read: its message stands in the question's place, and Escape
// goes back to the lesson list with no results.
void UnreadableTestKey(int key) {
    if (key != kKeyEscape) return;
    app.testFinished = true;
    LeaveTestRun();
}

void AnsweringKey(int key) {
    switch (key) {
    case kKeyEnter: AnswerQuestion(); break;
    case kKeyEscape: app.testFinished = true; break;
    case kKeyUp: app.selectedOption = app.selectedOption == 1 ? kOptionCount : app.selectedOption - 1; break;
    case kKeyDown: app.selectedOption = app.selectedOption == kOptionCount ? 1 : app.selectedOption + 1; break;
    default: break;
    }
}

// testFinished stays true until the next run starts.
void ResultsKey(int key) {
    if (key == kKeyEscape) LeaveTestRun();
}

}  // namespace

void TestKey(int key) {
    if (!testFileFault.Empty() && !app.testFinished)
        UnreadableTestKey(key);
    else if (app.testFinished)
        ResultsKey(key);
    else
        AnsweringKey(key);
}
