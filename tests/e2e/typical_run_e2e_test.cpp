// The shipped program and content, key for key as a pupil uses them: from the intro to the
// cone lesson's first exercise, the cone in the viewer, the section's test answered to the
// results, and the way out through the menu. The test is a teacher's fixed one: its answers are
// counted from the file's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/temp_folder.h"
#include "e2e/fixed_test.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/text_lines.h"
#include "quiz/question_file.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRightGreen{0, 255, 0};
constexpr Rgb kWrongRed{255, 0, 0};
constexpr Rgb kYellow{255, 235, 0};

int PageText(const Screenshot& shot) {
    return shot.CountInOverlay(5, 40, 630, 180, kWhite);
}


int Digits(int n) {
    return static_cast<int>(std::to_string(n).size());
}

// Questions of the shipped test of the solids of revolution whose second option is right:
// the answers of a pupil who takes Down and Enter on every question.
int RightOnSecondOption() {
    std::ifstream in(std::filesystem::path(VELLOMIR_DATA_DIR) / "geometry" / "test_2.VLM", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    int right = 0;
    for (int number = 1; number <= 10; ++number) {
        const Question question = ParseQuestion(bytes, number);
        right += question.answerOptions[2] == question.rightAnswer;
    }
    return right;
}

// Characters of "Ваша оценка: N (...)" for the mark of a percentage: 5 (отлично) from 100 %,
// 4 (хорошо) from 80 %, 3 (удовлетворительно) from 50 %, 2 (неудовлетворительно) below.
int MarkLineCharacters(int percent) {
    if (percent == 100) return 24;
    if (percent >= 80) return 23;
    if (percent >= 50) return 34;
    return 36;
}

TEST(TypicalRunE2E, FromTheIntroThroughALessonTheViewerAndATestToTheExit) {
    XServer server;
    TempFolder data;
    LinkDataWithFixedTest(data);
    Program program(server, data.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();

    // Any key shows the menu; Down rolls the ring to the solids of revolution; Enter opens
    // their lesson list; Down and Enter open the cone lesson at page 1.
    ShowMenuOnSolidsOfRevolution(program);
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Keys({"Return"});
    ASSERT_TRUE(OnLessonList(program.WaitForShot("the lesson list", OnLessonList)));
    program.Keys({"Down", "Return"});
    const Screenshot page1 = program.WaitForShot("page 1 of the cone", OnLessonPage);
    EXPECT_GT(PageText(page1), 1000) << "page 1 of the cone";

    // Four pages on: page 5, the first exercise (R = 6, h = 8), answered right at once.
    program.Keys({"Right", "Right", "Right", "Right"});
    const Screenshot page5 = program.WaitForShot("the hint on page 5", ShowsHint);
    EXPECT_NE(PageText(page5), PageText(page1)) << "another page";
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"1", "0", "Return"});
    const Screenshot answered = program.WaitForShot("the verdict on 10", ShowsVerdict);
    EXPECT_GT(answered.CountInOverlay(245 + 7 * 20, 238, 630 - 245 - 7 * 20, 14, kGreen), 0)
        << "\"Ответ: Верно. С 1-й попытки\", green";
    EXPECT_EQ(answered.CountInOverlay(245, 238, 630 - 245, 14, kRed), 0) << "a right answer is not red";

    // Space: the cone in the viewer, turned by a drag; Escape: the same page again.
    program.Keys({"space"});
    program.WaitForShot("the viewer", InViewer);
    ASSERT_TRUE(program.WaitUntilStill()) << "the viewer at rest";
    const Screenshot viewer = program.Shot();
    EXPECT_EQ(viewer.Overlay(5, 200), kViewerFrame);
    program.PressInViewer(320, 240);
    server.Run({"xdotool", "mousemove", "420", "300"});
    server.Run({"xdotool", "mousemove", "460", "330"});
    server.Run({"xdotool", "mouseup", "1"});
    EXPECT_NE(program.WaitForShot("the cone turned", [&](const Screenshot& shot) { return shot.rgb != viewer.rgb; }).rgb,
              viewer.rgb)
        << "the cone turned";
    program.Keys({"Escape"});
    EXPECT_EQ(PageText(program.WaitForShot("the answered page again", ShowsVerdict)), PageText(answered))
        << "back on the answered page";

    // Escape closes the lesson; Q starts the section's test at question 1.
    program.Keys({"Escape"});
    ASSERT_TRUE(OnLessonList(program.WaitForShot("the lesson list again", OnLessonList)));
    program.Keys({"q"});
    const Screenshot question1 = program.WaitForShot("question 1", OnTestScreen);
    EXPECT_GT(question1.CountInOverlay(110, 73, 20, 14, kQuestionCount), 0) << "the test's header";
    EXPECT_EQ(ResultsLine(question1, 210, kRightGreen), 0) << "no results yet";

    // Down and Enter on each of the ten questions: the results. Down moves the highlight from
    // the first option's band to the second's.
    program.Keys({"Down"});
    const Screenshot second = program.WaitForShot("the highlight on option 2", [&](const Screenshot& shot) {
        return shot.Overlay(600, 330) == question1.Overlay(600, 300);
    });
    EXPECT_NE(second.Overlay(600, 300), question1.Overlay(600, 300)) << "option 1 no longer highlighted";
    EXPECT_EQ(second.Overlay(600, 330), question1.Overlay(600, 300)) << "option 2 highlighted";
    program.Keys({"Return"});
    for (int i = 1; i < 10; ++i) program.Keys({"Down", "Return"});
    const Screenshot results = program.WaitForShot("the results", ShowsResults);
    const int right = RightOnSecondOption();
    const int percent = right * 10;
    EXPECT_EQ(ResultsLine(results, 210, kRightGreen), 12 + Digits(right)) << "Правильных: " << right;
    EXPECT_EQ(ResultsLine(results, 225, kWrongRed), 14 + Digits(10 - right)) << "Неправильных: " << 10 - right;
    EXPECT_EQ(ResultsLine(results, 240, kYellow), 10 + Digits(percent)) << "Процент: " << percent << "%";
    EXPECT_EQ(ResultsLine(results, 255, kYellow), MarkLineCharacters(percent)) << "the mark";

    // Escape: the lesson list; Escape: the menu; Escape there ends the program.
    program.Keys({"Escape"});
    EXPECT_TRUE(OnLessonList(program.WaitForShot("the lesson list after the test", OnLessonList)));
    program.Keys({"Escape"});
    program.WaitForShot("the menu at the end", OnMenu);
    EXPECT_TRUE(program.Running()) << "the menu";
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), FixedTestSettingsRead(data));
}

}  // namespace
