// A run of ten questions: its start, the question of the run loaded, the percentage and the mark.
#include "quiz/quiz_run.h"

#include <cmath>
#include <string>

#include "app/app_state.h"
#include "platform/cp1251.h"
#include "quiz/quiz_question.h"

namespace {

constexpr int kHeaderDigitWidth = 7;  // overlay units of a digit of the question number

constexpr auto kMark5 = Cp1251("Ваша оценка: 5 (отлично)");
constexpr auto kMark4 = Cp1251("Ваша оценка: 4 (хорошо)");
constexpr auto kMark3 = Cp1251("Ваша оценка: 3 (плохо)");
constexpr auto kMark2 = Cp1251("Ваша оценка: 2 (очень плохо)");

}  // namespace

void LoadTestQuestion() {
    LoadQuestion(TestFileName(app.menuItem).View(), app.questionNumber);
}

bool IsRightAnswer(std::string_view chosen, std::string_view rightAnswer) {
    // Same length and bytes, line breaks included; a question with no right option (or an
    // empty one) has no answer an empty option could give.
    return !rightAnswer.empty() && chosen == rightAnswer;
}

int HeaderShift(int questionNumber) {
    return kHeaderDigitWidth * (static_cast<int>(std::to_string(questionNumber).size()) - 1);
}

void StartTestRun() {
    app.questionNumber = 1;
    app.answersGiven = 0;
    app.testFinished = false;
    app.screen = ScreenTest;
    LoadTestQuestion();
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
