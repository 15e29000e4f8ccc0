// The run's record through the test screen's keys: the questions drawn from a pool of the test
// file, the options in the order shown, and for each question asked the option chosen and the
// right one, numbered as in the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"

namespace {

class TestRecordTest : public testing::Test {
protected:
    void SetUp() override {
        StartFromTheLessonList(1);
        folder.Write("geometry/test_1.VLM", Records(30));
    }

    // The records these tests change, back as a program without settings has them, for the
    // tests after them in one process (the Windows build runs them all in one).
    void TearDown() override {
        journalSettings = JournalSettings{};
        journal = JournalState{};
        testSettings = TestSettings{};
        runSeeds = RunSeeds{};
        testRun = TestRun{};
    }

    // The option shown in place k, then Enter.
    static void AnswerPlace(int place) {
        for (int i = 1; i < place; ++i) TestKey(kKeyDown);
        TestKey(kKeyEnter);
    }

    // The place where the question on screen shows the file's option (1 a<n> .. 5 e<n>).
    static int PlaceOf(int fileOption) {
        const AskedQuestion& entry = testRun.asked[app.questionNumber];
        for (int k = 1; k <= kOptionCount; ++k)
            if (entry.shownOrder[static_cast<std::size_t>(k)] == fileOption) return k;
        return 0;
    }

    static std::vector<int> Asked() {
        std::vector<int> numbers;
        for (int i = 1; i <= testRun.length; ++i) numbers.push_back(static_cast<int>(testRun.asked[static_cast<std::size_t>(i)].fileNumber));
        return numbers;
    }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
};

// Without settings a pool is asked as a file of ten always was: its first ten, in order.
TEST_F(TestRecordTest, APoolIsAskedInFileOrderAndEveryAnswerIsRecorded) {
    StartTestRun();
    EXPECT_EQ(testRun.pool, 30);
    EXPECT_EQ(testRun.length, 10);
    const int chosen[] = {2, 4, 2, 1, 2, 5, 2, 2, 3, 2};  // the file's options; 2 is the right one
    for (int place : chosen) AnswerPlace(place);
    ASSERT_TRUE(app.testFinished);
    EXPECT_EQ(app.questionNumber, 10);
    EXPECT_EQ(testQuestion.questionText.View(), "q10");
    EXPECT_EQ(app.correctCount, 6);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const AskedQuestion& entry = testRun.asked[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.fileNumber, static_cast<std::uint32_t>(i));
        EXPECT_EQ(entry.chosen, chosen[i - 1]);
        EXPECT_EQ(entry.right, 2);
        EXPECT_EQ(entry.correct, chosen[i - 1] == 2);
    }
}

TEST_F(TestRecordTest, ARandomRunShowsWhatItDrewAndAFixedSeedMakesItAgain) {
    testSettings.draw.randomOrder = true;
    FixRunSeeds(7);
    StartTestRun();
    const std::vector<int> first = Asked();
    EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(testQuestion.questionText.View(), "q" + std::to_string(first[static_cast<std::size_t>(i - 1)]))
            << "place " << i << " shows the question drawn for it";
        AnswerPlace(2);
    }
    EXPECT_EQ(app.correctCount, 10);
    TestKey(kKeyEscape);

    StartTestRun();
    EXPECT_NE(Asked(), first) << "the next run draws anew";
    TestKey(kKeyEscape);
    FixRunSeeds(7);
    StartTestRun();
    EXPECT_EQ(Asked(), first) << "the seed fixed again, the same run";
}

// The options move with their texts: the place chosen is scored by what it shows, and the
// record keeps the file's numbers of the option chosen and the right one.
TEST_F(TestRecordTest, ShuffledOptionsAreScoredAndRecordedByTheFilesNumbers) {
    testSettings.draw.shuffleOptions = true;
    FixRunSeeds(3);
    StartTestRun();
    bool moved = false;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const AskedQuestion& entry = testRun.asked[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        for (std::size_t k = 1; k <= kOptionCount; ++k)
            EXPECT_EQ(testQuestion.answerOptions[k].View(), std::string(1, static_cast<char>('a' + entry.shownOrder[k] - 1)) + n);
        if (PlaceOf(2) != 2) moved = true;
        // Odd questions answered right, even ones with the option shown first unless that is
        // the right one, then the one shown last.
        const int place = i % 2 == 1 ? PlaceOf(2) : (PlaceOf(2) == 1 ? 5 : 1);
        const int fileOption = entry.shownOrder[static_cast<std::size_t>(place)];
        AnswerPlace(place);
        EXPECT_EQ(entry.chosen, fileOption);
        EXPECT_EQ(entry.right, 2);
        EXPECT_EQ(entry.correct, i % 2 == 1);
    }
    EXPECT_TRUE(moved) << "the right option does not stay in place 2";
    EXPECT_EQ(app.correctCount, 5);
}

TEST_F(TestRecordTest, MoreThanTenAreAskedAndCountedWithinThePool) {
    testSettings.draw.questions = 15;
    StartTestRun();
    EXPECT_EQ(testRun.length, 15);
    for (int i = 1; i <= 14; ++i) {
        AnswerPlace(i <= 12 ? 2 : 1);
        EXPECT_FALSE(app.testFinished) << i;
    }
    AnswerPlace(3);
    EXPECT_TRUE(app.testFinished);
    EXPECT_EQ(app.questionNumber, 15);
    EXPECT_EQ(app.correctCount, 12);
    EXPECT_EQ(TestPercent(app.correctCount, testRun.length), 80);

    folder.Write("geometry/test_1.VLM", Records(12));
    TestKey(kKeyEscape);
    StartTestRun();
    EXPECT_EQ(testRun.length, 12) << "a pool of 12 asks 12 of the 15";
}

TEST_F(TestRecordTest, ARunLeftEarlyKeepsTheRestUnanswered) {
    StartTestRun();
    AnswerPlace(2);
    AnswerPlace(3);
    TestKey(kKeyEscape);
    ASSERT_TRUE(app.testFinished);
    EXPECT_EQ(testRun.asked[1].chosen, 2);
    EXPECT_EQ(testRun.asked[2].chosen, 3);
    for (std::size_t i = 3; i <= 10; ++i) {
        EXPECT_EQ(testRun.asked[i].chosen, 0) << i;
        EXPECT_FALSE(testRun.asked[i].correct);
        EXPECT_EQ(testRun.asked[i].right, 2) << "known from the file all the same";
    }
}

// Unfixed, the seeds come from the system: two runs differ in their seeds.
TEST_F(TestRecordTest, UnfixedSeedsDifferFromRunToRun) {
    runSeeds = RunSeeds{};
    StartTestRun();
    const std::uint64_t first = testRun.seed;
    TestKey(kKeyEscape);
    TestKey(kKeyEscape);
    StartTestRun();
    EXPECT_NE(testRun.seed, first);
}

}  // namespace
