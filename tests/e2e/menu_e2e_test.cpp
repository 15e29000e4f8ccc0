// The real program's main menu: rolling to an item and taking it, the help overlay by F1,
// and the corner picture that every screen but the intro shows.
#include <gtest/gtest.h>

#include "e2e/harness.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

int WhiteInHelpFrame(const Screenshot& shot) {
    // The 3-unit margin of the white frame at (222, 147), 196 x 186.
    return shot.CountInOverlay(222, 147, 196, 3, kWhite) +
           shot.CountInOverlay(222, 330, 196, 3, kWhite) +
           shot.CountInOverlay(222, 150, 3, 180, kWhite) +
           shot.CountInOverlay(415, 150, 3, 180, kWhite);
}

TEST(MenuE2E, DownThreeTimesThenEnterEndsTheProgram) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(program.WaitUntilStill());
        program.Keys({"Down"});
    }
    ASSERT_TRUE(program.WaitUntilStill());
    EXPECT_TRUE(program.Running());
    program.Keys({"Return"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// Enter on the first item leaves the ring for the lesson screen; Escape there comes back.
TEST(MenuE2E, EnterOpensTheSectionAndEscapeComesBack) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    SleepMs(500);
    const int ring = 1024 * 768 - program.Shot().Count(kClearColour);
    program.Keys({"Return"});
    SleepMs(500);
    const int lessons = 1024 * 768 - program.Shot().Count(kClearColour);
    program.Keys({"Escape"});
    SleepMs(500);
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
    const Screenshot intro = program.Shot();
    program.Keys({"space"});
    SleepMs(500);
    const Screenshot menu = program.Shot();
    program.Keys({"F1"});
    SleepMs(500);
    const Screenshot help = program.Shot();
    program.Keys({"F1"});
    SleepMs(500);
    const Screenshot hidden = program.Shot();

    const int frameArea = (196 * 186 - 190 * 180) * 1.6 * 1.6;
    EXPECT_GT(WhiteInHelpFrame(help), frameArea * 0.95);
    EXPECT_LT(WhiteInHelpFrame(hidden), frameArea * 0.2);
    EXPECT_EQ(intro.CountInOverlay(0, 440, 110, 40, kClearColour), 110 * 40 * 1.6 * 1.6)
        << "no corner picture on the intro";
    EXPECT_LT(menu.CountInOverlay(5, 450, 90, 25, kClearColour), 90 * 25 * 1.6 * 1.6 * 0.9)
        << "the corner picture on the menu";
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

}  // namespace
