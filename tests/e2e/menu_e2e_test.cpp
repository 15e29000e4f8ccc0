// The real program's main menu: rolling to an item and taking it, the help overlay by F1,
// and the corner picture that every screen but the intro shows.
#include <gtest/gtest.h>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

// Reaches the item that ends the program by three rolls of the ring. Status 1 with nothing on
// standard error is the normal end.
TEST(MenuE2E, DownThreeTimesThenEnterEndsTheProgram) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    for (int i = 0; i < 3; ++i) {
        // Lets the previous roll come to rest before the next Down is sent.
        ASSERT_TRUE(program.WaitUntilStill());
        program.Keys({"Down"});
    }
    ASSERT_TRUE(program.WaitUntilStill());
    // Shows that the rolls alone did not end the program, so the exit below is due to Return.
    EXPECT_TRUE(program.Running());
    program.Keys({"Return"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// Keys pressed while the ring rolls are kept: Down three times in one burst and Enter, all of
// them before the first roll has ended (a roll is 45 frames, the keys 60 ms apart), open the
// fourth item, «Выход», where the ring is going; lost keys would open the first.
TEST(MenuE2E, ABurstOfDownsAndEnterDuringTheRollOpensWhereTheRingGoes) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    program.WaitForShot("the menu", OnMenu);
    ASSERT_TRUE(program.WaitUntilStill()) << "the menu at rest";
    program.Keys({"Down", "Down", "Down", "Return"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// Enter on the first item leaves the ring for the lesson screen; Escape there comes back.
TEST(MenuE2E, EnterOpensTheSectionAndEscapeComesBack) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    program.WaitForShot("the menu", OnMenu);
    ASSERT_TRUE(program.WaitUntilStill()) << "the menu at rest";
    // Pixels that differ from the clear colour, out of the 786432 on the default screen. The count
    // is compared exactly later, so it is taken only once the menu is at rest.
    const int ring = 1024 * 768 - program.Shot().Count(kClearColour);
    program.Keys({"Return"});
    const int lessons = 1024 * 768 - program.WaitForShot("the lesson list", OnLessonList).Count(kClearColour);
    program.Keys({"Escape"});
    // Stillness alone does not tell which screen is up, so the menu is recognised first and its
    // rest awaited after.
    program.WaitForShot("the menu again", OnMenu);
    ASSERT_TRUE(program.WaitUntilStill()) << "the menu at rest again";
    EXPECT_EQ(1024 * 768 - program.Shot().Count(kClearColour), ring) << "the ring as it was";
    EXPECT_NE(lessons, ring);
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

TEST(MenuE2E, F1ShowsTheHelpBlockAndF1AgainHidesIt) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    // Taken before Space leaves the intro, for the corner check at the end.
    const Screenshot intro = program.Shot();
    // The frame is the area between a 196x186 and a 190x180 rectangle: 36456 - 34200 = 2256
    // overlay units. At 1.6 pixels a unit each way that makes 5775 pixels.
    const int frameArea = (196 * 186 - 190 * 180) * 1.6 * 1.6;
    program.Keys({"space"});
    const Screenshot menu = program.WaitForShot("the menu", OnMenu);
    program.Keys({"F1"});
    const Screenshot help = program.WaitForShot(
        "the help's frame", [&](const Screenshot& shot) { return WhiteInHelpFrame(shot) > frameArea * 0.95; });
    program.Keys({"F1"});
    // Shown needs more than 95% of the frame white and hidden less than 20%, so a half-drawn state
    // passes as neither.
    const Screenshot hidden = program.WaitForShot(
        "the help hidden", [&](const Screenshot& shot) { return WhiteInHelpFrame(shot) < frameArea * 0.2; });

    EXPECT_GT(WhiteInHelpFrame(help), frameArea * 0.95);
    EXPECT_LT(WhiteInHelpFrame(hidden), frameArea * 0.2);
    EXPECT_EQ(intro.CountInOverlay(0, 440, 110, 40, kClearColour), 110 * 40 * 1.6 * 1.6)
        << "no corner picture on the intro";
    // At most 90% of the 5760 pixels here, fewer than 5184, may be clear, so something must be
    // drawn in the corner.
    EXPECT_LT(menu.CountInOverlay(5, 450, 90, 25, kClearColour), 90 * 25 * 1.6 * 1.6 * 0.9)
        << "the corner picture on the menu";
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

}  // namespace
