// The review of a test run through the test screen's keys: F2 on the results opens it, each
// question asked is listed in order with the option chosen and, where it was wrong, the right
// one, as the file words them; Up and Down scroll, Escape or F2 go back to the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"

namespace {

constexpr int kCtrlB = 2;  // the character of Ctrl+B, which has F2's number

class TestReviewTest : public testing::Test {
protected:
    void SetUp() override {
        StartFromTheLessonList(5);
        testReview = TestReview{};
        folder.Write("geometry/test_1.VLM", Records(30));
    }

    // The place where the question on screen shows the file's option (1 a<n> .. 5 e<n>).
    static int PlaceOf(int fileOption) {
        const AskedQuestion& entry = testRun.asked[app.questionNumber];
        for (int k = 1; k <= kOptionCount; ++k)
            if (entry.shownOrder[static_cast<std::size_t>(k)] == fileOption) return k;
        return 0;
    }

    // Chooses the file's option (the right one is 2, "b<n>") wherever it is shown.
    static void AnswerFileOption(int fileOption) {
        for (int i = 1; i < PlaceOf(fileOption); ++i) TestKey(kKeyDown);
        TestKey(kKeyEnter);
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ReviewLine& line : ReviewScreenLines()) texts.push_back(line.text);
        return texts;
    }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
};

// A run drawn at random with its options shuffled, two answers wrong: the review names each
// question by its text and the options chosen by what the file says, not where they stood.
TEST_F(TestReviewTest, EachQuestionAskedWithTheOptionChosenAndTheRightOne) {
    testSettings.draw.randomOrder = true;
    testSettings.draw.shuffleOptions = true;
    StartTestRun();
    const int wrongAt[] = {3, 7};
    const int wrongOption[] = {5, 1};  // "e<n>" and "a<n>"
    for (int place = 1; place <= 10; ++place) {
        const auto wrong = std::find(std::begin(wrongAt), std::end(wrongAt), place);
        AnswerFileOption(wrong == std::end(wrongAt) ? 2 : wrongOption[wrong - std::begin(wrongAt)]);
    }
    ASSERT_TRUE(app.testFinished);
    ASSERT_EQ(app.correctCount, 8);

    TestKey(kKeyF2);
    ASSERT_TRUE(testReview.shown);
    ASSERT_EQ(testReview.items.size(), 10u);
    EXPECT_EQ(testReview.notReached, 0);
    for (int place = 1; place <= 10; ++place) {
        SCOPED_TRACE(place);
        const ReviewItem& item = testReview.items[static_cast<std::size_t>(place - 1)];
        const std::string n = std::to_string(testRun.asked[static_cast<std::size_t>(place)].fileNumber);
        EXPECT_EQ(item.place, place);
        ASSERT_EQ(item.question.size(), 1u);
        EXPECT_EQ(item.question[0].View(), "q" + n);
        EXPECT_TRUE(item.answered);
        const bool wrong = place == 3 || place == 7;
        EXPECT_EQ(item.correct, !wrong);
        EXPECT_EQ(item.chosen.View(), (place == 3 ? "e" : place == 7 ? "a" : "b") + n);
        EXPECT_EQ(item.right.View(), "b" + n);
    }

    // On the screen: the first questions from the top; a wrong one has both lines.
    const std::vector<std::string> texts = Texts();
    const std::string n3 = std::to_string(testRun.asked[3].fileNumber);
    EXPECT_EQ(texts.front().substr(0, W("Разбор теста: вопросы 1–").size()), W("Разбор теста: вопросы 1–"));
    EXPECT_EQ(texts.back(), W("Вверх, вниз — листать; Esc или F2 — к результатам"));
    const auto at = std::find(texts.begin(), texts.end(), "3. q" + n3);
    ASSERT_NE(at, texts.end());
    const std::vector<std::string> third(at + 1, at + 5);
    EXPECT_EQ(third, (std::vector<std::string>{W("Ваш ответ: "), "e" + n3, W("Верный ответ: "), "b" + n3}));
    const std::string n2 = std::to_string(testRun.asked[2].fileNumber);
    const auto second = std::find(texts.begin(), texts.end(), "2. q" + n2);
    ASSERT_NE(second, texts.end());
    EXPECT_EQ(*(second + 2), "b" + n2);
    EXPECT_EQ(*(second + 3), "3. q" + n3) << "a right answer has no second line";
}

// A graded test (review = no): a wrong answer shows as wrong, and the right option is not read
// into the review, let alone shown.
TEST_F(TestReviewTest, WithoutTheRightOptionsAWrongAnswerShowsOnlyThatItIsWrong) {
    testSettings.review = false;
    StartTestRun();
    for (int place = 1; place <= 10; ++place) AnswerFileOption(place == 3 ? 5 : 2);
    ASSERT_TRUE(app.testFinished);
    TestKey(kKeyF2);
    ASSERT_EQ(testReview.items.size(), 10u);
    EXPECT_FALSE(testReview.items[2].correct);
    for (const ReviewItem& item : testReview.items) EXPECT_TRUE(item.right.Empty()) << item.place;
    const std::vector<ReviewLine> lines = ReviewScreenLines();
    const auto at = std::find_if(lines.begin(), lines.end(), [](const ReviewLine& line) { return line.text == "3. q3"; });
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 4);
    EXPECT_EQ((at + 1)->text, W("Ваш ответ: "));
    EXPECT_EQ((at + 2)->text, "e3");
    EXPECT_EQ((at + 2)->colour, ReviewColour::Red);
    EXPECT_EQ((at + 3)->text, "4. q4") << "no right answer after it";
    for (const ReviewLine& line : lines) EXPECT_NE(line.text, W("Верный ответ: "));
}

TEST_F(TestReviewTest, KeysOpenScrollAndLeaveTheReview) {
    StartTestRun();
    for (int i = 1; i <= 10; ++i) AnswerFileOption(2);
    ASSERT_TRUE(app.testFinished);

    TestKey(kCtrlB);
    EXPECT_FALSE(testReview.shown) << "Ctrl+B, the character of F2's number, is no F2";
    TestKey(kKeyEnter);
    EXPECT_FALSE(testReview.shown);
    TestKey(kKeyF2);
    ASSERT_TRUE(testReview.shown);

    // Up on the first question stays; Down scrolls a question at a time until the last shows.
    TestKey(kKeyUp);
    EXPECT_EQ(testReview.top, 1);
    int downs = 0;
    for (; downs < 20; ++downs) {
        const int before = testReview.top;
        TestKey(kKeyDown);
        if (testReview.top == before) break;
        EXPECT_EQ(testReview.top, before + 1);
    }
    EXPECT_GT(downs, 0) << "ten questions do not fit on one screen";
    EXPECT_LT(testReview.top, 10);
    const std::vector<std::string> last = Texts();
    EXPECT_NE(std::find(last.begin(), last.end(), "10. q10"), last.end()) << "the last question shows";
    EXPECT_EQ(last.front(), W("Разбор теста: вопросы ") + std::to_string(testReview.top) + W("–10 из 10"));
    TestKey(kKeyUp);
    EXPECT_EQ(testReview.top, downs);

    // Escape goes back to the results, the next Escape leaves them; F2 goes back as well.
    TestKey(kKeyEscape);
    EXPECT_FALSE(testReview.shown);
    EXPECT_TRUE(app.testFinished);
    EXPECT_EQ(app.screen, ScreenTest);
    EXPECT_EQ(app.correctCount, 10) << "the results stand";
    TestKey(kKeyF2);
    EXPECT_EQ(testReview.top, 1) << "opened again from the first question";
    TestKey(kKeyF2);
    EXPECT_FALSE(testReview.shown);
    TestKey(kKeyEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
}

// A test left early: the questions answered, the one on screen without an answer, and the
// number of those never shown.
TEST_F(TestReviewTest, ATestLeftEarly) {
    StartTestRun();
    AnswerFileOption(2);
    AnswerFileOption(4);
    AnswerFileOption(2);
    TestKey(kKeyEscape);
    ASSERT_TRUE(app.testFinished);
    TestKey(kKeyF2);
    ASSERT_EQ(testReview.items.size(), 4u);
    EXPECT_EQ(testReview.notReached, 6);
    const ReviewItem& onScreen = testReview.items[3];
    EXPECT_FALSE(onScreen.answered);
    EXPECT_FALSE(onScreen.correct);
    EXPECT_EQ(onScreen.question[0].View(), "q4");
    const std::vector<std::string> texts = Texts();
    const auto q4 = std::find(texts.begin(), texts.end(), "4. q4");
    ASSERT_NE(q4, texts.end());
    EXPECT_EQ(*(q4 + 2), W("нет ответа"));
    EXPECT_EQ(*(q4 + 4), "b4");
    EXPECT_EQ(*(texts.end() - 2), W("Не задано вопросов: 6 (тест завершён досрочно)"));

    // Escape on the first question: one item, unanswered.
    TestKey(kKeyEscape);
    StartTestRun();
    TestKey(kKeyEscape);
    TestKey(kKeyF2);
    EXPECT_EQ(testReview.items.size(), 1u);
    EXPECT_EQ(testReview.notReached, 9);
}

// A question without a right option, and a test file gone by the time the review opens.
TEST_F(TestReviewTest, NoRightOptionAndAFileGone) {
    folder.Write("geometry/test_1.VLM", "<Q none marked>a>b>c>d>e>\r\n" + Records(9));
    StartTestRun();
    for (int i = 1; i <= 10; ++i) AnswerFileOption(2);
    TestKey(kKeyF2);
    EXPECT_TRUE(testReview.items[0].right.Empty());
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts[1], "1. none marked");
    EXPECT_EQ(texts[5], W("в файле не отмечен"));
    TestKey(kKeyF2);

    std::filesystem::remove(folder.Path() / "geometry/test_1.VLM");
    testing::internal::CaptureStderr();
    TestKey(kKeyF2);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(testReview.shown);
    EXPECT_TRUE(testReview.items.empty());
    EXPECT_NE(Texts().front().find(W("geometry\\test_1.VLM")), std::string::npos);
    TestKey(kKeyEscape);
    EXPECT_FALSE(testReview.shown);
}

}  // namespace
