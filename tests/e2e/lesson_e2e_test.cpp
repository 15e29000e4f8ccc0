// The real program on a lesson of its own: a folder with the catalogue's pictures and a
// lesson whose pages the test writes, opened from the menu by keyboard as a pupil would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

// The first lesson of the polyhedra (seven pages, exercises from page 3), with "куб" as the
// answer of page 3, in Windows-1251.
void WriteLesson(const TempFolder& folder, int pages) {
    std::filesystem::create_symlink(std::filesystem::path(VELLOMIR_DATA_DIR) / "images", folder.Path() / "images");
    for (int page = 1; page <= pages; ++page) {
        std::string bytes = "Page " + std::to_string(page) + "\r\n";
        for (int line = 2; line <= 13; ++line) bytes += "\r\n";
        bytes += page >= 3 ? "\xEA\xF3\xE1|images\\pages\\telo_points.png\r\n" : "images\\pages\\telo_points.png\r\n";
        folder.Write("geometry/mngr_telo_" + std::to_string(page) + ".vlm", bytes);
    }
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
    EXPECT_GT(RedRightOf(wrong, 245), 0);
    EXPECT_EQ(RedRightOf(wrong, 245 + 7 * 17), 0) << "\"Ответ: Неверно. \" is short";

    program.Keys({"Return"});
    program.WaitForShot("the answer field again", ShowsAnswerField);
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
