// The mouse as a pupil uses it, on the real program: the ring opened by clicks, a lesson opened,
// its pages turned, the 3D model's option switched, a test answered by clicks to its results.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/harness.h"
#include "e2e/screens.h"
#include "quiz/quiz_layout.h"

namespace {

constexpr Rgb kViewerArea{80, 80, 80};  // the viewer's grey area round the solid

// The white of a page's text: another page, another count.
int PageText(const Screenshot& shot) {
    return shot.CountInOverlay(5, 40, 630, 180, Rgb{255, 255, 255});
}

TEST(ClickE2E, ThePupilsWayByClicksAlone) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Click(320, 240);
    const Screenshot menu = program.WaitForShot("the menu after a click on the intro", OnMenu);
    ASSERT_TRUE(program.WaitUntilStill());
    const Screenshot rest = program.Shot();

    // The panel below the front one rolls the ring to the solids of revolution; the front
    // panel then opens them.
    program.Click(320, 370);
    program.WaitForShot("the ring rolling", [&](const Screenshot& shot) { return !RingAtRestAs(shot, rest); });
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Click(320, 240);
    program.WaitForShot("the lesson list of the solids of revolution", OnLessonList);

    // The cone's line opens the cone lesson; the right arrow turns to page 2, the left one back.
    program.Click(300, 185);
    const Screenshot page1 = program.WaitForShot("the cone lesson's page 1", OnLessonPage);
    program.Click(200, 315);
    program.WaitForShot("page 2", [&](const Screenshot& shot) { return OnLessonPage(shot) && PageText(shot) != PageText(page1); });
    program.Click(35, 315);
    program.WaitForShot("page 1 again", [&](const Screenshot& shot) { return OnLessonPage(shot) && PageText(shot) == PageText(page1); });

    // The solid's picture opens the 3D model; the wire frame's button switches it on, and the
    // press on the strip turns nothing.
    program.Click(100, 410);
    const Screenshot filled = program.WaitForShot("the viewer", InViewer);
    program.Click(232, 462);
    const Screenshot wire = program.WaitForShot("the wire frame", [&](const Screenshot& shot) {
        return InViewer(shot) && shot.CountInOverlay(10, 10, 620, 425, kViewerArea) >
                                     filled.CountInOverlay(10, 10, 620, 425, kViewerArea) + 2000;
    });
    EXPECT_TRUE(program.Running());
    program.Keys({"Escape", "Escape"});
    program.WaitForShot("the lesson list again", OnLessonList);

    // The test's picture starts the test; each question: a click picks an option and a second
    // click on it answers, or «Ответить» does, for the first option as for the third.
    program.Click(540, 70);
    program.WaitForShot("question 1", OnTestScreen);
    for (int question = 1; question <= 10; ++question) {
        if (question % 2 == 0) {
            program.Click(320, 362);
            program.Click(320, 362);
        } else {
            program.Click(320, 300);
            program.Click(kAnswerButton.left + kAnswerButton.width / 2.0, kAnswerButton.top + kAnswerButton.height / 2.0);
        }
    }
    // On the results a click beside the buttons changes nothing; the review's button opens the
    // review, a click on it goes back, and «Выход» closes the results.
    const Screenshot results = program.WaitForShot("the results", ShowsResults);
    program.Click(40, 40);
    program.Click(320, 240);
    program.Click(kResultsReviewButton.left + 30.0, kResultsReviewButton.top + 12.0);
    program.WaitForShot("the review", ShowsReview);
    program.Click(320, 240);
    program.WaitForShot("the results again", [&](const Screenshot& shot) { return shot.rgb == results.rgb; });
    program.Click(kResultsExitButton.left + 30.0, kResultsExitButton.top + 12.0);
    program.WaitForShot("the lesson list after the results", OnLessonList);

    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

}  // namespace
