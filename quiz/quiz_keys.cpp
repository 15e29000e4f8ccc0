// The test screen's keys: each Enter scores the option shown against the right answer of the
// question on screen, then loads the next one; after the tenth, or on Escape, the results.
#include "app/app_state.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"

namespace {

void AnswerQuestion() {
    ++app.questionNumber;
    // Scored against the question on screen; same length and bytes, line breaks included.
    if (testQuestion.answerOptions[app.selectedOption] == testQuestion.rightAnswer) ++app.correctCount;
    app.selectedOption = 1;
    if (app.questionNumber <= kTestQuestions) {
        LoadTestQuestion();
    } else {
        app.questionNumber = kTestQuestions;
        app.testFinished = true;
    }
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
    if (key != kKeyEscape) return;
    app.correctCount = 0;
    app.questionNumber = 1;
    app.selectedOption = 1;
    app.screen = ScreenLessons;
}

}  // namespace

void TestKey(int key) {
    if (app.testFinished)
        ResultsKey(key);
    else
        AnsweringKey(key);
}
