// The test screen's keys: each Enter scores the option shown against the right answer of the
// question on screen and notes it in the run's record, then loads the next one; after the
// last of the run, or on Escape, the results, and from them with F2 the run's review.
#include "journal/journal.h"
#include "platform/keys.h"
#include "quiz/quiz_name.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_record.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"

namespace {

void AnswerQuestion() {
    AskedQuestion& entry = testRun.asked[app.questionNumber];
    entry.chosen = entry.shownOrder[app.selectedOption];
    entry.correct = IsRightAnswer(testQuestion.answerOptions[app.selectedOption].View(), testQuestion.rightAnswer.View());
    if (entry.correct) ++app.correctCount;
    ++app.answersGiven;
    app.selectedOption = 1;
    app.optionPicked = false;
    // The header keeps the place of the question answered last.
    if (app.answersGiven < testRun.length) {
        ++app.questionNumber;
        LoadTestQuestion();
    } else {
        app.testFinished = true;
        RecordTestRun();
    }
}

// Back to the lesson list, the run's counts cleared for the next one.
void LeaveTestRun() {
    app.correctCount = 0;
    app.answersGiven = 0;
    app.questionNumber = 1;
    app.selectedOption = 1;
    app.optionPicked = false;
    app.screen = ScreenLessons;
}

// A test file that cannot be read: its message stands in the question's place, and Escape
// goes back to the lesson list with no results.
void UnreadableTestKey(Key key) {
    if (key != kKeyEscape) return;
    app.testFinished = true;
    LeaveTestRun();
}

// The digits 1..5 pick their option, as a click on it does: the highlight moves there and a
// click on it then answers. The arrows only move the highlight.
void AnsweringKey(Key key) {
    if (key.code >= kKeyDigit1 && key.code < kKeyDigit1 + kOptionCount) {
        app.selectedOption = static_cast<std::uint8_t>(key.code - kKeyDigit1 + 1);
        app.optionPicked = true;
        return;
    }
    switch (NavigationKey(key).code) {
    case kKeyEnter: AnswerQuestion(); break;
    case kKeyEscape:
        app.testFinished = true;
        RecordTestRun();  // as not finished, with the answers given
        break;
    case kKeyUp:
        app.selectedOption = app.selectedOption == 1 ? kOptionCount : app.selectedOption - 1;
        app.optionPicked = false;
        break;
    case kKeyDown:
        app.selectedOption = app.selectedOption == kOptionCount ? 1 : app.selectedOption + 1;
        app.optionPicked = false;
        break;
    default: break;
    }
}

// testFinished stays true until the next run starts. Enter tries a record not written again;
// F2 opens the review of the run, which goes back to the results.
void ResultsKey(Key key) {
    if (testReview.shown) {
        TestReviewKey(key);
        return;
    }
    if (key == kKeyF2 && testRun.length > 0) {
        OpenTestReview();
        return;
    }
    if (key == kKeyEnter) RetryRecord();
    if (key == kKeyEscape) {
        DropRecord();
        LeaveTestRun();
    }
}

}  // namespace

void TestKey(Key key) {
    if (journal.naming)
        NameKey(key);
    else if (!testFileFault.Empty() && !app.testFinished)
        UnreadableTestKey(key);
    else if (app.testFinished)
        ResultsKey(key);
    else
        AnsweringKey(key);
}
