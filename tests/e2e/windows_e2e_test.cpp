// The Windows program, vellomir.exe of the Windows build, under Wine on an X server of its own
// at 1024 x 768, driven as the Linux program is. Text drawn by the Windows font services has
// other glyph shapes than FreeType's, so the checks are structural: the screens' colours and
// how far a line of text reaches, never a copy of the Linux pixels. All tests share one Wine
// prefix (making one takes half a minute), made in a temporary folder and removed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/window_place.h"
#include "e2e/wine_program.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRightGreen{0, 255, 0};

const auto* const kPrefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

int PageText(const Screenshot& shot) {
    return shot.CountInOverlay(5, 40, 630, 180, kWhite);
}

// The Overview's typical run on the shipped content: the cone lesson's first exercise answered
// right at once, the cone turned in the viewer, the section's test answered to its results, and
// Escape from the menu ending the program with status 1.
TEST(WindowsE2E, TheTypicalRunFromTheIntroToTheExit) {
    XServer server;
    WindowsProgram program(server);
    ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
    EXPECT_EQ(program.Shot().Overlay(320, 475), kClearColour) << "the first frame's clear colour";

    ShowMenuOnSolidsOfRevolution(program);
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Keys({"Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Down", "Return"});
    const Screenshot page1 = program.WaitForShot("page 1 of the cone", OnLessonPage);
    EXPECT_GT(PageText(page1), 1000) << "page 1's text";

    program.Keys({"Right", "Right", "Right", "Right"});
    program.WaitForShot("the hint on page 5", ShowsHint);
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"1", "0", "Return"});
    const Screenshot answered = program.WaitForShot("the right verdict", ShowsRightVerdict);
    EXPECT_GT(GreenRightOf(answered, kExerciseLeft + 7 * 20), 0) << "\"Ответ: Верно. С 1-й попытки\"";

    program.Keys({"space"});
    program.WaitForShot("the viewer", InViewer);
    ASSERT_TRUE(program.WaitUntilStill()) << "the viewer at rest";
    const Screenshot viewer = program.Shot();
    program.PressInViewer(320, 240);
    server.Run({"xdotool", "mousemove", "420", "300"});
    server.Run({"xdotool", "mousemove", "460", "330"});
    server.Run({"xdotool", "mouseup", "1"});
    program.WaitForShot("the cone turned", [&](const Screenshot& shot) { return InViewer(shot) && shot.rgb != viewer.rgb; });
    program.Keys({"Escape"});
    program.WaitForShot("the answered page again", ShowsRightVerdict);

    program.Keys({"Escape"});
    program.WaitForShot("the lesson list again", OnLessonList);
    program.Keys({"q"});
    program.WaitForShot("question 1", OnTestScreen);
    for (int i = 0; i < 10; ++i) program.Keys({"Down", "Return"});
    const Screenshot results = program.WaitForShot("the results", ShowsResults);
    EXPECT_GE(ResultsLine(results, 210, kRightGreen), 13) << "\"Правильных: N\"";

    program.Keys({"Escape"});
    program.WaitForShot("the lesson list after the test", OnLessonList);
    program.Keys({"Escape"});
    program.WaitForShot("the menu at the end", OnMenu);
    program.Keys({"Escape"});
    EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    EXPECT_EQ(program.ProgramErrors(), "");
}

// A lesson of the test's own: the first lesson of the polyhedra, whose exercises start on page
// 3, with "куб" as that page's answer, typed on the Latin keys r, e and comma; and no page 4,
// whose file is named on standard error and in the page's place.
TEST(WindowsE2E, ARussianAnswerOnLatinKeysAndAMissingPage) {
    TempFolder folder;
    std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "images", folder.Path() / "images");
    for (int number = 1; number <= 3; ++number) {
        std::string page = "Page " + std::to_string(number) + "\r\n";
        for (int line = 2; line <= 13; ++line) page += "\r\n";
        page += number == 3 ? "\xEA\xF3\xE1|images\\pages\\telo_points.png\r\n" : "images\\pages\\telo_points.png\r\n";
        folder.Write("geometry/mngr_telo_" + std::to_string(number) + ".vlm", page);
    }

    XServer server;
    WindowsProgram program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
    program.Keys({"space", "Return", "Return", "Right", "Right"});
    program.WaitForShot("the hint on page 3", ShowsHint);
    program.Keys({"Return"});
    program.WaitForShot("the answer field", ShowsAnswerField);
    program.Keys({"r", "e", "comma", "Return"});
    const Screenshot right = program.WaitForShot("the verdict on \"куб\"", ShowsVerdict);
    EXPECT_TRUE(ShowsRightVerdict(right)) << "\"Ответ: Верно. С 1-й попытки\"";

    program.Keys({"Right"});
    program.WaitForShot("the message in the text panel", [](const Screenshot& shot) {
        return OnLessonPage(shot) && shot.CountInOverlay(20, 38, 610, 30, Rgb{255, 0, 0}) > 100;
    });
    EXPECT_TRUE(program.Running());
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    EXPECT_EQ(program.ProgramErrors(), "Runtime error 2: File not found: geometry\\mngr_telo_4.vlm\n");
}

// A window of the program's own title open first, away from the screen's corner (an Explorer
// window on the install folder is titled so): the program moves the pointer by its own window,
// so the press in the viewer takes the pointer to the viewer's (320, 240), not to that point of
// the other window's client area.
TEST(WindowsE2E, AnotherWindowOfTheSameTitleDoesNotTakeThePointer) {
    XServer server;
    Program decoy(server, (kWindowsBuild / "data").string(),
                  {(kWindowsBuild / "tests" / "windows" / "decoy_window.exe").string()}, WinePrefix::ProgramEnvironment(),
                  VELLOMIR_WINE);
    decoy.WaitFor("the other window", [&] {
        return server.Run({"xdotool", "search", "--name", "^Vellomir$"}).status == 0;
    }, 120000);
    WindowsProgram program(server);
    ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
    // The cone, the first lesson of the solids of revolution, in the viewer.
    ShowMenuOnSolidsOfRevolution(program);
    ASSERT_TRUE(program.WaitUntilStill()) << "the ring's roll";
    program.Keys({"Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Down", "Return"});
    program.WaitForShot("page 1 of the cone", OnLessonPage);
    program.Keys({"space"});
    program.WaitForShot("the viewer", InViewer);
    program.PressInViewer(320, 240);
    server.Run({"xdotool", "mouseup", "1"});
    program.Keys({"Escape", "Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    EXPECT_TRUE(decoy.Running()) << "the other window's program";
}

// Alt+Enter under Wine: the Windows program leaves full screen for a window of three quarters of
// the screen (Wine places it by its frame), the lesson list drawn at the window's size, and
// Alt+Enter again makes it full screen.
TEST(WindowsE2E, AltEnterMakesItAWindowAndBack) {
    XServer server;
    WindowsProgram program(server);
    ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"alt+Return"});
    WindowPlace window{};
    program.WaitFor("a window of 768 x 576", [&] {
        window = ProgramWindow(server);
        return window.width == 768 && window.height == 576;
    });
    program.WaitForShot("the lesson list in the window",
                        [&](const Screenshot& shot) { return OnLessonList(Crop(shot, window)); });
    program.Keys({"alt+Return"});
    program.WaitFor("full screen again", [&] { return ProgramWindow(server) == WindowPlace{0, 0, 1024, 768}; });
    program.WaitForShot("the lesson list on the whole screen", OnLessonList);
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    EXPECT_EQ(program.ProgramErrors(), "");
}

}  // namespace
