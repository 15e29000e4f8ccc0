// A run of ten questions: each Enter scores the option shown against the right answer of the
// question on screen, then loads the next one; after the tenth, or on Escape, the results.
#include "quiz/test_run.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "platform/cp1251.h"
#include "platform/keys.h"
#include "quiz/test_question.h"
#include "quiz/test_screen.h"

namespace {

constexpr std::size_t kSingleLineLength = 70;  // characters a question may have on one line
constexpr int kBreakAt = 70;                   // a space from this character of a line on breaks it
constexpr int kHeaderDigitWidth = 7;           // overlay units of a digit of the question number

constexpr auto kMark5 = Cp1251("Ваша оценка: 5 (отлично)");
constexpr auto kMark4 = Cp1251("Ваша оценка: 4 (хорошо)");
constexpr auto kMark3 = Cp1251("Ваша оценка: 3 (плохо)");
constexpr auto kMark2 = Cp1251("Ваша оценка: 2 (очень плохо)");

void LoadTestQuestion() {
    LoadQuestion(TestFileName(app.menuItem).View(), app.questionNumber);
}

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

// A test file that cannot be read: its message stands in the question's place, and Escape
// goes back to the lesson list with no results.
void UnreadableTestKey(int key) {
    if (key != kKeyEscape) return;
    app.correctCount = 0;
    app.answersGiven = 0;
    app.questionNumber = 1;
    app.selectedOption = 1;
    app.testFinished = true;
    app.screen = ScreenLessons;
}

void AnsweringKey(int key) {
    switch (key) {
    case kKeyEnter: AnswerQuestion(); break;
    case kKeyEscape: app.testFinished = true; break;
    case GLUT_KEY_UP: app.selectedOption = app.selectedOption == 1 ? kOptionCount : app.selectedOption - 1; break;
    case GLUT_KEY_DOWN: app.selectedOption = app.selectedOption == kOptionCount ? 1 : app.selectedOption + 1; break;
    default: break;
    }
}

// testFinished stays true until the next run starts.
void ResultsKey(int key) {
    if (key != kKeyEscape) return;
    app.correctCount = 0;
    app.answersGiven = 0;
    app.questionNumber = 1;
    app.selectedOption = 1;
    app.screen = ScreenLessons;
}

}  // namespace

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

void TestKey(int key) {
    if (!testFileFault.Empty() && !app.testFinished)
        UnreadableTestKey(key);
    else if (app.testFinished)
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

std::vector<QuestionLine> BreakQuestionText(std::string_view text) {
    std::vector<QuestionLine> lines(1);
    if (text.size() <= kSingleLineLength) {
        lines.back().Assign(text);
        return lines;
    }
    int n = 0;
    for (char c : text) {
        ++n;
        if (c == ' ' && n >= kBreakAt) {
            lines.emplace_back();
            n = 0;
        } else {
            lines.back().Append(c);
        }
    }
    return lines;
}
