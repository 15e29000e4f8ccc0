// A test run through the test screen's keys, with test files in a folder of the test's own:
// which question is read when, how answers are scored, the results and the mark, and the
// message shown when the test file cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

class TestRunTest : public testing::Test {
protected:
    void SetUp() override {
        StartFromTheLessonList(1);
        app.section = 1;
        folder.Write("geometry/test_1.VLM", "header text\r\n" + Records(10));
    }

    // Keys of one answer: the option chosen by Down presses from option 1, then Enter.
    static void Answer(int option) {
        for (int i = 1; i < option; ++i) TestKey(kKeyDown);
        TestKey(kEnter);
    }

    // right answers first, then wrong ones, up to question 10 or until Escape after given.
    static void Run(int right, int given) {
        StartTestRun();
        for (int i = 1; i <= given; ++i) Answer(i <= right ? 2 : 1);
        if (given < kTestQuestions) TestKey(kEscape);
    }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
};

TEST_F(TestRunTest, StartReadsQuestionOneOfTheSectionsTest) {
    folder.Write("geometry/test_2.VLM", "<Q second test>1>2>3>4[5>");
    app.menuItem = 2;
    app.section = 2;
    app.questionNumber = 7;
    app.testFinished = true;
    StartTestRun();
    EXPECT_EQ(app.screen, ScreenTest);
    EXPECT_EQ(app.questionNumber, 1);
    EXPECT_FALSE(app.testFinished);
    EXPECT_EQ(testQuestion.questionText.View(), "second test");
    EXPECT_EQ(testQuestion.rightAnswer.View(), "5");
}

TEST_F(TestRunTest, EachEnterScoresTheQuestionShownThenLoadsTheNext) {
    StartTestRun();
    Answer(2);
    EXPECT_EQ(app.correctCount, 1);
    EXPECT_EQ(app.questionNumber, 2);
    EXPECT_EQ(app.selectedOption, 1) << "the highlight goes back to option 1";
    EXPECT_EQ(testQuestion.questionText.View(), "q2");
    Answer(3);
    EXPECT_EQ(app.correctCount, 1);
    EXPECT_EQ(testQuestion.questionText.View(), "q3");
}

TEST_F(TestRunTest, ResultsAndMarks) {
    const struct {
        const char* what;
        int right, given;
        int percent;
        const char* mark;
    } cases[] = {
        {"no right answer", 0, 10, 0, "Ваша оценка: 2 (неудовлетворительно)"},
        {"Escape on question 1", 0, 0, 0, "Ваша оценка: 2 (неудовлетворительно)"},
        {"3 of 3, then Escape", 3, 3, 30, "Ваша оценка: 2 (неудовлетворительно)"},
        {"4 right", 4, 10, 40, "Ваша оценка: 2 (неудовлетворительно)"},
        {"5 right", 5, 10, 50, "Ваша оценка: 3 (удовлетворительно)"},
        {"7 right", 7, 10, 70, "Ваша оценка: 3 (удовлетворительно)"},
        {"8 right: exactly 80 % earns 4", 8, 10, 80, "Ваша оценка: 4 (хорошо)"},
        {"9 right", 9, 10, 90, "Ваша оценка: 4 (хорошо)"},
        {"10 right", 10, 10, 100, "Ваша оценка: 5 (отлично)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Run(c.right, c.given);
        EXPECT_TRUE(app.testFinished);
        EXPECT_EQ(app.screen, ScreenTest);
        EXPECT_EQ(app.correctCount, c.right);
        EXPECT_EQ(app.questionNumber, c.given == kTestQuestions ? kTestQuestions : c.given + 1)
            << "the header keeps the question the run ended on";
        EXPECT_EQ(TestPercent(app.correctCount), c.percent);
        EXPECT_EQ(MarkLine(TestRunScore().mark), W(c.mark));
    }
}

TEST_F(TestRunTest, OnTheResultsOnlyEscapeActsAndItResetsTheRun) {
    Run(3, 10);
    const AppState before = app;
    for (int key : {kEnter, kKeyUp, kKeyDown, int{'q'}}) TestKey(key);
    EXPECT_EQ(app.correctCount, before.correctCount);
    EXPECT_EQ(app.selectedOption, before.selectedOption);
    EXPECT_EQ(app.questionNumber, before.questionNumber);
    EXPECT_EQ(testQuestion.questionText.View(), "q10");
    TestKey(kEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(app.correctCount, 0);
    EXPECT_EQ(app.questionNumber, 1);
    EXPECT_EQ(app.selectedOption, 1);
    EXPECT_TRUE(app.testFinished) << "until the next run starts";
}

TEST_F(TestRunTest, UpAndDownWrapAroundTheFiveOptions) {
    StartTestRun();
    TestKey(kKeyUp);
    EXPECT_EQ(app.selectedOption, 5);
    TestKey(kKeyDown);
    EXPECT_EQ(app.selectedOption, 1);
    for (int key : {int{'x'}, kKeyLeft, kKeyF2}) TestKey(key);
    EXPECT_EQ(app.selectedOption, 1);
    EXPECT_EQ(app.questionNumber, 1);
}

// Scored by text: an option that reads like the right one is right, line breaks count.
TEST_F(TestRunTest, AnOptionIsRightWhenItsTextEqualsTheRightAnswer) {
    folder.Write("geometry/test_1.VLM",
                 "<Q same>x[x>y>z>w>\r\n"
                 "<Q line break>y[y\r\n>a>b>c>\r\n"
                 "<Q options on lines\r\n>a\r\n[b\r\n>b>c>d>");
    StartTestRun();
    Answer(1);
    EXPECT_EQ(app.correctCount, 1) << "option 1 has the right option's text";
    Answer(1);
    EXPECT_EQ(app.correctCount, 1) << "\"y\" is not \"y\\r\\n\"";
    Answer(3);
    EXPECT_EQ(app.correctCount, 1) << "\"b\" is not \"b\\r\\n\"";
    app.questionNumber = 3;  // the same question again, the right option this time
    LoadQuestion(R"(geometry\test_1.VLM)", 3);
    Answer(2);
    EXPECT_EQ(app.correctCount, 2) << "the right option keeps its CR LF and still matches";
}

// A file of fewer than ten questions comes round to question 1 again, and the tenth answer
// ends the run all the same: the counts never pass ten. The header counts the pupil's
// questions, not the file's records.
TEST_F(TestRunTest, AShortFileComesRoundAndTenAnswersEndTheRun) {
    folder.Write("geometry/test_1.VLM", Records(3));
    StartTestRun();
    for (int i = 0; i < 3; ++i) Answer(2);
    EXPECT_EQ(app.questionNumber, 4) << "the pupil's fourth question";
    EXPECT_EQ(testQuestion.questionText.View(), "q1");
    EXPECT_FALSE(app.testFinished);
    EXPECT_EQ(app.correctCount, 3);
    for (int i = 0; i < 6; ++i) Answer(2);
    EXPECT_FALSE(app.testFinished);
    Answer(1);
    EXPECT_TRUE(app.testFinished);
    EXPECT_EQ(app.correctCount, 9);
    EXPECT_EQ(app.questionNumber, 10) << "the header keeps the question answered last";
    EXPECT_EQ(TestPercent(app.correctCount), 90);
    TestKey(kEscape);
    StartTestRun();
    for (int i = 0; i < kTestQuestions; ++i) Answer(2);
    EXPECT_TRUE(app.testFinished) << "a second run counts its own ten";
    EXPECT_EQ(app.correctCount, 10);
}

// A question without a right option, and a file without questions: an empty option is not an
// empty right answer.
TEST_F(TestRunTest, AnEmptyRightAnswerNeverMatches) {
    folder.Write("geometry/test_1.VLM", "<Q none>a>b>c>d>>\r\n<Q empty right>a>b[>d>e>");
    StartTestRun();
    Answer(5);
    EXPECT_EQ(app.correctCount, 0);
    Answer(3);
    EXPECT_EQ(app.correctCount, 0);
    EXPECT_FALSE(IsRightAnswer("", ""));
    EXPECT_TRUE(IsRightAnswer("b", "b"));
}

// The words after the question number move by the width of its further digits.
TEST(TestHeader, TheWordsAfterTheNumberMoveByItsDigits) {
    EXPECT_EQ(HeaderShift(1), 0);
    EXPECT_EQ(HeaderShift(9), 0);
    EXPECT_EQ(HeaderShift(10), 7);
}

// A file without a question record is not a blank test graded 2: the screen says that the
// test has no questions, as for a missing file, and Escape goes back without results.
TEST_F(TestRunTest, AFileWithoutQuestionsIsNotGraded) {
    for (const char* bytes : {"", "no questions here > [", "<q lower-case q>a[b>c>d>e>"}) {
        SCOPED_TRACE(bytes);
        SetUp();
        folder.Write("geometry/test_1.VLM", bytes);
        testing::internal::CaptureStderr();
        StartTestRun();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "No questions in the test file: geometry\\test_1.VLM\n");
        EXPECT_EQ(testFileFault.View(), W("В тесте нет вопросов: в файле geometry\\test_1.VLM нет ни одного."));
        for (int key : {kEnter, kKeyDown, kEnter}) TestKey(key);
        EXPECT_FALSE(app.testFinished) << "no results";
        EXPECT_EQ(app.answersGiven, 0);
        TestKey(kEscape);
        EXPECT_EQ(app.screen, ScreenLessons);
    }
}

// A record cut short at the end of the file is still asked, with what it holds.
TEST_F(TestRunTest, ARecordCutShortStillRuns) {
    folder.Write("geometry/test_1.VLM", Records(1) + "<Q cut[a>b");
    StartTestRun();
    Answer(1);
    EXPECT_EQ(app.questionNumber, 2);
    EXPECT_EQ(testQuestion.questionText.View(), "cut");
    EXPECT_EQ(testQuestion.answerOptions[2].View(), "b");
}

TEST_F(TestRunTest, LoadQuestionBringsTheNumberIntoRange) {
    const struct {
        int asked, shown;
        const char* text;
    } cases[] = {{12, 1, "q1"}, {11, 1, "q1"}, {0, 10, "q10"}, {10, 10, "q10"}, {4, 4, "q4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        app.questionNumber = static_cast<std::uint8_t>(c.asked);
        LoadQuestion(R"(geometry\test_1.VLM)", c.asked);
        EXPECT_EQ(app.questionNumber, c.shown);
        EXPECT_EQ(testQuestion.questionText.View(), c.text);
    }
}

// A test file that cannot be read: named on standard error and in the question's place, with
// no options; Escape goes back to the lesson list without results.
TEST_F(TestRunTest, ATestFileThatCannotBeReadIsShownAndEscapeLeavesIt) {
    app.menuItem = 2;
    app.section = 2;
    testing::internal::CaptureStderr();
    StartTestRun();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 2: File not found: geometry\\test_2.VLM\n");
    EXPECT_EQ(testFileFault.View(), W("Не удаётся открыть файл geometry\\test_2.VLM: файл не найден."));
    EXPECT_TRUE(testQuestion.questionText.Empty());
    for (int key : {kEnter, kKeyDown, kEnter, int{'q'}}) TestKey(key);
    EXPECT_FALSE(app.testFinished) << "no results";
    EXPECT_EQ(app.correctCount, 0);
    EXPECT_EQ(app.screen, ScreenTest);
    TestKey(kEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(app.questionNumber, 1);
    EXPECT_EQ(app.selectedOption, 1);

    // The file mended, the next run reads it again.
    folder.Write("geometry/test_2.VLM", Records(10));
    StartTestRun();
    EXPECT_TRUE(testFileFault.Empty());
    EXPECT_EQ(testQuestion.questionText.View(), "q1");
}

TEST(QuestionLines, BreakAtTheFirstSpaceFromThe70thCharacter) {
    const std::string a69(69, 'a');
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"70 characters, spaces and all, are one line", std::string(60, 'a') + " bbbbbbbbb",
         {std::string(60, 'a') + " bbbbbbbbb"}},
        {"a space as character 70 breaks; it is not drawn", a69 + " tail", {a69, "tail"}},
        {"a space before the 70th does not break", "short words " + std::string(60, 'c') + " end",
         {"short words " + std::string(60, 'c'), "end"}},
        {"a line without a space keeps 80 characters", std::string(100, 'x') + " y", {std::string(80, 'x'), "y"}},
        {"the count starts again on each line", a69 + " " + a69 + " " + "z",
         {a69, a69, "z"}},
        {"71 characters without a space", std::string(71, 'w'), {std::string(71, 'w')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QuestionLine> lines = BreakQuestionText(c.text);
        std::vector<std::string> got;
        for (const QuestionLine& line : lines) got.emplace_back(line.View());
        EXPECT_EQ(got, c.lines);
    }
}

}  // namespace
