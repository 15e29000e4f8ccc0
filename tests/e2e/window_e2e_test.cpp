// The window system taking the window away from the real program: a window unmapped (as
// minimised) costs about no CPU and is drawn again when it comes back; a close by the window
// manager is the pupil leaving (status 1); a window another program destroys, and a display
// that goes away, end the program with a line of its own and status 3.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/window_place.h"

namespace {

std::string WindowId(const XServer& server) {
    const XServer::Result found = server.Run({"xdotool", "search", "--name", "^Vellomir$"});
    return found.output.substr(0, found.output.find('\n'));
}

// CPU seconds the program uses in `seconds` of wall time.
double CpuOver(const Program& program, double seconds) {
    const double before = program.CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return program.CpuSeconds() - before;
}

// Unmapped in the middle of the intro's fade, whose frames all differ, the program draws
// nothing and waits: under a tenth of a CPU over two seconds (it spun a whole one).
TEST(WindowE2E, AnUnmappedWindowCostsAboutNothingAndIsDrawnAgainWhenMapped) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    const std::string window = WindowId(server);
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(server.Run({"xdotool", "windowunmap", "--sync", window}).status, 0);
    const double cpu = CpuOver(program, 2.0);
    std::printf("unmapped in the intro's fade: %.3f s of CPU in 2 s\n", cpu);
    EXPECT_LT(cpu, 0.2);
    ASSERT_EQ(server.Run({"xdotool", "windowmap", "--sync", window}).status, 0);
    program.Keys({"space"});
    program.WaitForShot("the menu after the window came back", OnMenu);
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

// The menu at rest on a mapped window: each idle call sleeps to the frame's pace and draws
// nothing when the frame would be the one shown, under a tenth of a CPU over two seconds (a
// loop without its sleep spins a whole one).
TEST(WindowE2E, TheMenuAtRestCostsAboutNothing) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space"});
    program.WaitForShot("the menu", OnMenu);
    ASSERT_TRUE(program.WaitUntilStill()) << "the menu at rest";
    const double cpu = CpuOver(program, 2.0);
    std::printf("the menu at rest: %.3f s of CPU in 2 s\n", cpu);
    EXPECT_LT(cpu, 0.2);
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

TEST(WindowE2E, AWindowManagersCloseIsThePupilLeaving) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    ASSERT_EQ(server.Run({"python3", VELLOMIR_SOURCE_DIR "/tests/e2e/wm_close.py", WindowId(server)}).status, 0);
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

TEST(WindowE2E, AWindowDestroyedByAnotherProgramEndsItWithALine) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    // XDestroyWindow from another client, which freeglut itself passes over.
    ASSERT_EQ(server.Run({"xdotool", "windowclose", WindowId(server)}).status, 0);
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(3));
    EXPECT_NE(program.StandardError().find("another program destroyed the window"), std::string::npos)
        << program.StandardError();
}

TEST(WindowE2E, ADisplayThatGoesAwayEndsItWithALineOfItsOwn) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    server.Stop();
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(3));
    EXPECT_NE(program.StandardError().find("the display is gone"), std::string::npos) << program.StandardError();
}

}  // namespace

namespace {

// Alt+Enter makes the full-screen program a window of three quarters of the screen, centred,
// with the whole layout at the window's size, its text too (the section's title spans the same
// overlay units as on the full screen); Alt+Enter again makes it full screen.
TEST(WindowE2E, AltEnterMakesItAWindowAtTheLayoutsScaleAndBack) {
    constexpr Rgb kTitleGreen{174, 255, 174};
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return"});
    const Screenshot full = program.WaitForShot("the lesson list", OnLessonList);
    const OverlayExtent title = ExtentOf(full, kTitleGreen);
    ASSERT_GT(title.right - title.left, 50) << "the section's title";

    program.Keys({"alt+Return"});
    const WindowPlace place = WindowedPlace(1024, 768);
    program.WaitFor("the window at 768 x 576", [&] { return ProgramWindow(server) == place; });
    // The frames drawn before freeglut has taken the window's new size still have the screen's
    // fonts: the first one at the window's scale is awaited (under load a few come between).
    const Screenshot window = Crop(program.WaitForShot("the lesson list in the window at its scale", [&](const Screenshot& shot) {
        const Screenshot inside = Crop(shot, place);
        const OverlayExtent extent = ExtentOf(inside, kTitleGreen);
        return OnLessonList(inside) && extent.right > 0 && std::abs(extent.right - title.right) <= 3;
    }), place);
    const OverlayExtent small = ExtentOf(window, kTitleGreen);
    EXPECT_NEAR(small.left, title.left, 2);
    EXPECT_NEAR(small.right, title.right, 3) << "the title's text at the window's scale";
    EXPECT_NEAR(small.bottom - small.top, title.bottom - title.top, 2);
    EXPECT_EQ(window.Overlay(5, 240), full.Overlay(5, 240)) << "the list's frame at the window's edge";
    EXPECT_TRUE(program.Running());

    program.Keys({"Down"});
    program.WaitForShot("the list in the window after Down", [&](const Screenshot& shot) {
        return OnLessonList(Crop(shot, place)) && Crop(shot, place).rgb != window.rgb;
    });

    program.Keys({"alt+Return"});
    program.WaitFor("full screen again", [&] { return ProgramWindow(server) == WindowPlace{0, 0, 1024, 768}; });
    const Screenshot again = program.WaitForShot("the list on the whole screen", [&](const Screenshot& shot) {
        return OnLessonList(shot) && ExtentOf(shot, kTitleGreen).right > 0 && shot.Overlay(2, 2) == full.Overlay(2, 2);
    });
    const OverlayExtent back = ExtentOf(again, kTitleGreen);
    EXPECT_NEAR(back.right, title.right, 1) << "the fonts made again for the screen";
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

}  // namespace
