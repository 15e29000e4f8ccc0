// The real program on a test of its own: a folder with the catalogue's pictures and a test
// file the test writes, started from the lesson list by keyboard as a pupil would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "e2e/fixed_test.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/text_lines.h"

namespace {

constexpr Rgb kRightGreen{0, 255, 0};
constexpr Rgb kWrongRed{255, 0, 0};
constexpr Rgb kYellow{255, 235, 0};

// Ten questions; the first option is right in all but questions 4 and 9.
void WriteTest(const TempFolder& folder) {
    std::filesystem::create_symlink(std::filesystem::path(VELLOMIR_DATA_DIR) / "images", folder.Path() / "images");
    std::string bytes = "A test of the polyhedra.\r\n";
    for (int i = 1; i <= 10; ++i) {
        const bool firstRight = i != 4 && i != 9;
        bytes += "<Q Question " + std::to_string(i) + (firstRight ? "[one>two" : ">one[two") + ">three>four>five>\r\n";
    }
    folder.Write("geometry/test_1.VLM", bytes);
}


// Ten Enters on the first option: 8 right, 2 wrong, 80 %, mark 4.
TEST(QuizE2E, ATestRunEndsInTheResultsAndEscapeLeadsBackToTheList) {
    TempFolder folder;
    WriteTest(folder);
    WriteFixedTestSettings(folder);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "q"});
    EXPECT_EQ(ResultsLine(program.WaitForShot("question 1", OnTestScreen), 210, kRightGreen), 0)
        << "no results while answering";
    for (int i = 0; i < 10; ++i) program.Keys({"Return"});
    const Screenshot results = program.WaitForShot("the results", ShowsResults);
    EXPECT_EQ(ResultsLine(results, 210, kRightGreen), 13) << "Правильных: 8";
    EXPECT_EQ(ResultsLine(results, 225, kWrongRed), 15) << "Неправильных: 2";
    EXPECT_EQ(ResultsLine(results, 240, kYellow), 12) << "Процент: 80%";
    EXPECT_EQ(ResultsLine(results, 255, kYellow), 23) << "Ваша оценка: 4 (хорошо)";

    // F1 shows and hides the help: once the help has come and gone, Enter has been taken.
    program.Keys({"Return", "F1"});
    program.WaitForShot("the help over the results", ShowsHelp);
    program.Keys({"F1"});
    const Screenshot afterEnter =
        program.WaitForShot("the results without the help", [](const Screenshot& shot) { return !ShowsHelp(shot); });
    EXPECT_EQ(ResultsLine(afterEnter, 255, kYellow), 23) << "Enter on the results does nothing";
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForShot("the lesson list", OnLessonList).Overlay(100, 250), kListPanel) << "the lesson list";
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), FixedTestSettingsRead(folder));
}

// The help over a question takes the keys: Enter answers nothing and Escape only closes it.
// Left with Escape after four answers (three right, the fourth wrong), the results say how far
// the test went, the right and wrong answers given, and no mark.
TEST(QuizE2E, TheHelpTakesTheKeysAndATestLeftEarlySaysSo) {
    TempFolder folder;
    WriteTest(folder);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "q"});
    program.WaitForShot("question 1", OnTestScreen);
    for (int i = 0; i < 4; ++i) program.Keys({"Return"});
    ASSERT_TRUE(program.WaitUntilStill());
    const Screenshot question5 = program.Shot();
    program.Keys({"F1"});
    program.WaitForShot("the help over question 5", ShowsHelp);
    program.Keys({"Return", "Escape"});
    program.WaitForShot("the help closed", [](const Screenshot& shot) { return !ShowsHelp(shot); });
    ASSERT_TRUE(program.WaitUntilStill());
    EXPECT_FALSE(ShowsResults(program.Shot())) << "Escape closed the help and did not end the test";
    EXPECT_EQ(program.Shot().rgb, question5.rgb) << "Enter answered nothing: still question 5";
    program.Keys({"Escape"});
    const Screenshot left = program.WaitForShot("the results of a test left early", ShowsResults);
    EXPECT_EQ(ResultsLine(left, 210, kYellow), 34) << "Тест не завершён: отвечено 4 из 10";
    EXPECT_EQ(ResultsLine(left, 225, kRightGreen), 13) << "Правильных: 3";
    EXPECT_EQ(ResultsLine(left, 240, kWrongRed), 15) << "Неправильных: 1";
    EXPECT_EQ(ResultsLine(left, 255, kYellow), 0) << "no mark";
    program.Keys({"Escape"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// Text lines of a colour in the review's list: runs of the screenshot's pixel rows that hold it.
int LinesOf(const Screenshot& shot, Rgb colour) {
    int lines = 0;
    bool inLine = false;
    for (int row = shot.height * 100 / 480; row < shot.height * 400 / 480; ++row) {
        bool holds = false;
        for (int x = 0; x < shot.width && !holds; ++x) holds = shot.Pixel(x, row) == colour;
        if (holds && !inLine) ++lines;
        inLine = holds;
    }
    return lines;
}

// The review of a run with two wrong answers (questions 4 and 9): F2 on the results, each wrong
// answer in red among the questions, Down to the end of the list, Escape back to the results.
TEST(QuizE2E, TheReviewShowsTheWrongAnswers) {
    constexpr Rgb kChosenWrong{255, 80, 80};
    constexpr Rgb kWhite{255, 255, 255};
    TempFolder folder;
    WriteTest(folder);
    WriteFixedTestSettings(folder);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "q"});
    program.WaitForShot("question 1", OnTestScreen);
    for (int i = 0; i < 10; ++i) program.Keys({"Return"});
    program.WaitForShot("the results", ShowsResults);
    program.Keys({"F2"});
    const Screenshot first = program.WaitForShot("the review", ShowsReview);
    EXPECT_EQ(LinesOf(first, kChosenWrong), 1) << "question 4 among the first";
    EXPECT_GE(LinesOf(first, kWhite), 5) << "the questions from the first";
    EXPECT_EQ(LinesOf(first, kRightGreen), LinesOf(first, kWhite)) << "one green line a question";

    for (int i = 0; i < 10; ++i) program.Keys({"Down"});
    ASSERT_TRUE(program.WaitUntilStill());
    const Screenshot last = program.Shot();
    ASSERT_TRUE(ShowsReview(last));
    EXPECT_NE(last.rgb, first.rgb) << "scrolled";
    EXPECT_EQ(LinesOf(last, kChosenWrong), 1) << "question 9 among the last";
    EXPECT_EQ(LinesOf(last, kRightGreen), LinesOf(last, kWhite));

    program.Keys({"Escape"});
    const Screenshot results = program.WaitForShot("the results again", ShowsResults);
    EXPECT_EQ(ResultsLine(results, 210, kRightGreen), 13) << "Правильных: 8";
    EXPECT_EQ(ResultsLine(results, 225, kWrongRed), 15) << "Неправильных: 2";
    program.Keys({"Escape"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), FixedTestSettingsRead(folder));
}

// A missing test file: named on standard error and, in red, in the question's place; Escape
// goes back to the lesson list and the menu ends the program as always.
TEST(QuizE2E, AMissingTestFileIsShownAndTheProgramGoesOn) {
    TempFolder folder;
    WriteTest(folder);
    std::filesystem::remove(folder.Path() / "geometry" / "test_1.VLM");
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"q"});
    program.WaitForShot("the message in the question's place", [](const Screenshot& shot) {
        return shot.CountInOverlay(20, 100, 610, 20, Rgb{255, 0, 0}) > 100;
    });
    EXPECT_TRUE(program.Running()) << program.StandardError();
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "Runtime error 2: File not found: geometry\\test_1.VLM\n");
}

}  // namespace
