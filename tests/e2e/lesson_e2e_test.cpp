// The real program on a lesson of its own: a folder with the catalogue's pictures and a
// lesson whose pages the test writes, opened from the menu by keyboard as a pupil would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

constexpr Rgb kGreen{0, 255, 0};

// The first lesson of the polyhedra (seven pages, exercises from page 3), with "куб" as the
// answer of every exercise, in Windows-1251; the pages named have a worked solution, its first
// line green.
void WriteLesson(const TempFolder& folder, int pages, std::vector<int> solved = {}) {
    std::filesystem::create_symlink(std::filesystem::path(VELLOMIR_DATA_DIR) / "images", folder.Path() / "images");
    for (int page = 1; page <= pages; ++page) {
        std::string bytes = "Page " + std::to_string(page) + "\r\n";
        for (int line = 2; line <= 13; ++line) bytes += "\r\n";
        bytes += page >= 3 ? "\xEA\xF3\xE1|images\\pages\\telo_points.png\r\n" : "images\\pages\\telo_points.png\r\n";
        if (std::find(solved.begin(), solved.end(), page) != solved.end())
            bytes += "<GSolution of page " + std::to_string(page) + ">\r\n\r\n<GThe answer>\r\n";
        folder.Write("geometry/mngr_telo_" + std::to_string(page) + ".vlm", bytes);
    }
}

// Green in the text panel's first lines: the solution's (the pages' own are white), above
// where the help would cover the panel.
int GreenInTextPanel(const Screenshot& shot) {
    return shot.CountInOverlay(5, 38, 630, 100, kGreen);
}

// "Ответ: Попытки кончились…" ends with its 25th character, "Ответ: Верно. С 1-й попытки"
// runs on to the 27th; "Ответ: Неверно. " ends long before.
bool ShowsNoAttemptsLeft(const Screenshot& shot) {
    return ShowsVerdict(shot) && RedRightOf(shot, kExerciseLeft + 7 * 22) > 0 &&
           RedRightOf(shot, kExerciseLeft + 7 * 25 + 1) == 0;
}

// Menu item 1, the first lesson, two pages on, and the answer typed twice: a wrong one, then
// "куб" on the Latin keys r, e and comma, which the answer field's layout makes Russian.
TEST(LessonE2E, AnExerciseIsAnsweredOnTheRussianLayout) {
    TempFolder folder;
    WriteLesson(folder, 7);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return", "Right", "Right"});
    const Screenshot fresh = program.WaitForShot("the hint on page 3", ShowsHint);
    EXPECT_GT(LineRightOf(fresh, 245, kExerciseText), 0) << "the hint";
    EXPECT_EQ(RedRightOf(fresh, 245), 0) << "the hint is not red";

    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"x", "Return"});
    const Screenshot wrong = program.WaitForShot("the verdict on \"x\"", ShowsVerdict);
    EXPECT_GT(RedRightOf(wrong, 245 + 7 * 34), 0) << "«Ответ: Неверно. Осталось попыток: 2»";
    EXPECT_EQ(RedRightOf(wrong, 245 + 7 * 36), 0);

    // The field opens again on the answer kept, selected; the first letter typed replaces it.
    constexpr Rgb kSelection{40, 100, 210};
    program.Keys({"Return"});
    const Screenshot kept = program.WaitForShot("the answer field again", ShowsAnswerField);
    EXPECT_GT(kept.CountInOverlay(294, 239, 7, 15, kSelection), 0) << "«ч» kept, selected";
    program.Keys({"r", "e", "comma", "Return"});
    const Screenshot right = program.WaitForShot("the verdict on \"куб\"", ShowsVerdict);
    EXPECT_GT(GreenRightOf(right, 245 + 7 * 20), 0) << "\"Ответ: Верно. Со 2-й попытки\", green";
    EXPECT_EQ(RedRightOf(right, 245), 0);

    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// The navigation keys share their codes with the letters d .. l; pressed in the answer field
// between the letters of "куб" they type nothing, and the answer is right at the first attempt.
TEST(LessonE2E, NavigationKeysInTheAnswerFieldTypeNothing) {
    TempFolder folder;
    WriteLesson(folder, 7);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return", "Right", "Right"});
    program.WaitForShot("the hint on page 3", ShowsHint);
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"r", "Left", "Right", "Up", "Down", "Prior", "Next", "Home", "End", "Insert", "e", "comma",
                  "Return"});
    const Screenshot right = program.WaitForShot("the verdict on \"куб\"", ShowsVerdict);
    EXPECT_GT(GreenRightOf(right, 245 + 7 * 20), 0) << "\"Ответ: Верно. С 1-й попытки\"";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

// The worked solution: not reachable after one wrong answer; offered after the third wrong
// one on page 3 and after a right one on page 4, shown with F2 and left with F2 or Escape; page
// 5 has no solution lines and shows no offer. An exhausted page stays exhausted after Right,
// Left, and after the lesson is closed and opened again.
TEST(LessonE2E, TheWorkedSolutionAndTheAttemptsKeptForTheRun) {
    TempFolder folder;
    WriteLesson(folder, 7, {3, 4});
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return", "Right", "Right"});
    program.WaitForShot("the hint on page 3", ShowsHint);
    program.Keys({"Return", "x", "Return"});
    const Screenshot once = program.WaitForShot("one wrong answer", ShowsVerdict);
    EXPECT_EQ(WhiteUnderTheVerdict(once), 0) << "no offer yet";
    program.Keys({"F2", "Return"});
    program.WaitForShot("F2 showed nothing: the field opens", ShowsAnswerField);
    program.Keys({"y", "Return", "Return", "z", "Return"});
    const Screenshot exhausted = program.WaitForShot("no attempts left, the solution offered", [](const Screenshot& shot) {
        return ShowsNoAttemptsLeft(shot) && WhiteUnderTheVerdict(shot) > 0;
    });
    EXPECT_EQ(GreenInTextPanel(exhausted), 0);
    program.Keys({"F2"});
    const Screenshot solution = program.WaitForShot("the solution", [](const Screenshot& shot) {
        return OnLessonPage(shot) && GreenInTextPanel(shot) > 0;
    });
    EXPECT_GT(WhiteUnderTheVerdict(solution), WhiteUnderTheVerdict(exhausted)) << "the way back, a longer line";
    program.Keys({"F2"});
    program.WaitForShot("back on the task", [](const Screenshot& shot) {
        return ShowsVerdict(shot) && GreenInTextPanel(shot) == 0;
    });

    program.Keys({"Right"});
    program.WaitForShot("the hint on page 4", ShowsHint);
    program.Keys({"Return"});
    program.WaitForShot("the answer field on page 4", ShowsAnswerField);
    program.Keys({"r", "e", "comma", "Return"});
    program.WaitForShot("right, the solution offered", [](const Screenshot& shot) {
        return ShowsRightVerdict(shot) && WhiteUnderTheVerdict(shot) > 0;
    });
    program.Keys({"F2"});
    program.WaitForShot("page 4's solution", [](const Screenshot& shot) { return GreenInTextPanel(shot) > 0; });
    program.Keys({"Escape"});
    program.WaitForShot("Escape: back on the task", [](const Screenshot& shot) {
        return ShowsRightVerdict(shot) && GreenInTextPanel(shot) == 0;
    });

    program.Keys({"Right"});
    program.WaitForShot("the hint on page 5", ShowsHint);
    program.Keys({"Return", "x", "Return", "Return", "y", "Return", "Return", "z", "Return"});
    const Screenshot plain = program.WaitForShot("page 5 exhausted", ShowsNoAttemptsLeft);
    EXPECT_EQ(WhiteUnderTheVerdict(plain), 0) << "no solution lines, no offer";
    // F1 after F2: once the help shows, F2 has been handled.
    program.Keys({"F2", "F1"});
    const Screenshot afterF2 = program.WaitForShot("the help after F2", ShowsHelp);
    EXPECT_EQ(GreenInTextPanel(afterF2), 0) << "F2 shows nothing";
    EXPECT_TRUE(ShowsNoAttemptsLeft(afterF2));
    program.Keys({"F1"});

    // Page 3 again, by Left twice and by Right, Left: still no attempts left, Enter opens nothing.
    const auto page3Exhausted = [](const Screenshot& shot) {
        return ShowsNoAttemptsLeft(shot) && WhiteUnderTheVerdict(shot) > 0;
    };
    program.Keys({"Left", "Left"});
    program.WaitForShot("page 3 still exhausted", page3Exhausted);
    program.Keys({"Right"});
    program.WaitForShot("page 4, right", [](const Screenshot& shot) {
        return ShowsVerdict(shot) && GreenRightOf(shot, kExerciseLeft + 7 * 25 + 1) > 0;
    });
    program.Keys({"Left", "Return", "a", "F1"});
    const Screenshot still = program.WaitForShot("page 3 after Right, Left and Enter", ShowsHelp);
    EXPECT_TRUE(page3Exhausted(still)) << "Enter opened no field";
    program.Keys({"F1", "Escape", "Return", "Right", "Right"});
    program.WaitForShot("page 3 after closing and opening the lesson", page3Exhausted);

    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// The shipped lessons: the cone lesson's first exercise (R = 6, h = 8: the generator is 10),
// reached as a pupil does, with Space on the page and Escape back on the way.
TEST(LessonE2E, TheConeLessonsFirstExercise) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    ShowMenuOnSolidsOfRevolution(program);
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Keys({"Return", "Down", "Return", "Right", "Right", "Right", "Right"});
    const Screenshot page5 = program.WaitForShot("the hint on page 5", ShowsHint);
    program.Keys({"space"});
    program.WaitForShot("the viewer", InViewer);
    program.Keys({"Escape"});
    const Screenshot again = program.WaitForShot("the page again after the viewer", ShowsHint);
    const int text = page5.CountInOverlay(5, 40, 630, 180, kWhite);
    EXPECT_GT(text, 1000);
    EXPECT_EQ(again.CountInOverlay(5, 40, 630, 180, kWhite), text) << "the same page again";
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"1", "0", "Return"});
    const Screenshot answered = program.WaitForShot("the verdict on 10", ShowsVerdict);
    EXPECT_GT(GreenRightOf(answered, 245 + 7 * 20), 0) << "\"Ответ: Верно. С 1-й попытки\"";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// A missing page: named on standard error and, in red, in the page's place; the lesson and
// the program go on, and the menu ends the program as always.
TEST(LessonE2E, AMissingPageFileIsShownAndTheProgramGoesOn) {
    TempFolder folder;
    WriteLesson(folder, 1);
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return"});
    program.WaitForShot("page 1", OnLessonPage);
    program.Keys({"Right"});
    program.WaitForShot("the message in the text panel", [](const Screenshot& shot) {
        return OnLessonPage(shot) && shot.CountInOverlay(20, 38, 610, 30, Rgb{255, 0, 0}) > 100;
    });
    EXPECT_TRUE(program.Running()) << program.StandardError();
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "Runtime error 2: File not found: geometry\\mngr_telo_2.vlm\n");
}

}  // namespace
