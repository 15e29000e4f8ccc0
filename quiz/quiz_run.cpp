// A run of ten questions: each Enter scores the option shown against the right answer of the
// question on screen, then loads the next one; after the tenth, or on Escape, the results.
#include "quiz/test_run.h"

#include <cmath>

#include "app/app_state.h"
#include "platform/cp1251.h"
#include "platform/keys.h"
#include "quiz/test_question.h"
#include "quiz/test_screen.h"

namespace {

constexpr auto kMark5 = Cp1251("Ваша оценка: 5 (отлично)");
constexpr auto kMark4 = Cp1251("Ваша оценка: 4 (хорошо)");
constexpr auto kMark3 = Cp1251("Ваша оценка: 3 (плохо)");
constexpr auto kMark2 = Cp1251("Ваша оценка: 2 (очень плохо)");

void LoadTestQuestion() {
    LoadQuestion(TestFileName(app.menuItem).View(), app.questionNumber);
}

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

void StartTestRun() {
    app.questionNumber = 1;
    app.testFinished = false;
    app.screen = ScreenTest;
    LoadTestQuestion();
}

void TestKey(int key) {
    if (app.testFinished)
        ResultsKey(key);
    else
        AnsweringKey(key);
}

int TestPercent(int correctCount) {
    return static_cast<int>(std::lround(static_cast<double>(correctCount) / kTestQuestions * 100.0));
}

// Exactly 80 % (eight of ten) falls between the ranges of 3 (below 80) and 4 (above 80): it
// earns 4, the mark of the range it opens.
std::string_view MarkLine(int percent) {
    if (percent > 90) return kMark5.View();
    if (percent >= 80) return kMark4.View();
    if (percent > 40) return kMark3.View();
    return kMark2.View();
}
