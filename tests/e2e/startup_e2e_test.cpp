// The real program: its first frame, the way out through the menu, and keys that must not
// count as a key press.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

// The intro: the card fades in at the centre of the background, and nothing else is drawn,
// not even the corner picture of the other screens.
TEST(StartupE2E, FirstFramesShowTheIntroCardAlone) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    const Screenshot shot = program.Shot();
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    const int cardPixels = 1024 * 768 - shot.Count(kClearColour);
    EXPECT_EQ(shot.CountInOverlay(0, 0, 225, 480, kClearColour) +
                  shot.CountInOverlay(415, 0, 225, 480, kClearColour),
              2 * 360 * 768)
        << "nothing beside the card";
    EXPECT_GT(cardPixels, 0);
    EXPECT_LT(cardPixels, 190 * 190 * 1.6 * 1.6) << "the card is about 178 units square";
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(program.StandardError(), "");
}

// A teacher's copy without its pictures still starts, draws and leaves through the menu.
TEST(StartupE2E, StartsWithoutTheImagesFolder) {
    TempFolder noPictures;
    noPictures.Write("geometry/test_1.VLM", "");
    XServer server;
    Program program(server, noPictures.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// Started where neither data folder is (a launcher pointed at the wrong folder): standard
// error names the folders expected and where, the intro's place says so in one line, and the
// program goes on as without its pictures.
TEST(StartupE2E, StartedOutsideTheDataFolderSaysSo) {
    TempFolder empty;
    XServer server;
    Program program(server, empty.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    int white = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         white == 0 && std::chrono::steady_clock::now() < deadline;)
        white = program.Shot().CountInOverlay(0, 226, 640, 16, Rgb{255, 255, 255});
    EXPECT_GT(white, 500) << "the line in the intro's place";
    EXPECT_EQ(program.StandardError(), "Vellomir: no data folder: expected the folders images and geometry in "
                                       "the working directory " + std::filesystem::canonical(empty.Path()).string() + "\n");
    program.Keys({"Escape", "Return", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

// Without a display the program says so in one line of its own and ends with status 2, not
// with the window system's message and the status of the normal exit.
TEST(StartupE2E, NoDisplayIsReportedInOneLine) {
    struct NoDisplay {
        std::vector<std::string> environment;
        const char* shown;
    };
    const NoDisplay cases[] = {
        {{"-u", "DISPLAY"}, "\"\""},
        {{"DISPLAY=:4095"}, "\":4095\""},
    };
    for (const NoDisplay& c : cases) {
        std::vector<std::string> argv = {"env"};
        argv.insert(argv.end(), c.environment.begin(), c.environment.end());
        argv.push_back(VELLOMIR_BINARY);
        const XServer::Result result = RunCommand(argv);
        EXPECT_EQ(result.status, 2) << result.output;
        EXPECT_EQ(result.output,
                  std::string("Vellomir needs a graphical display (X11): none at ") + c.shown +
                      ". Программе Vellomir нужен графический экран (X11): по адресу " + c.shown +
                      " его нет.\n");
    }
}

// A machine without a single font: fontconfig offers nothing, the glyph lists stay empty,
// and the program runs as ever.
TEST(StartupE2E, StartsWithoutAnyFont) {
    TempFolder fontless;
    const auto config = fontless.Write(
        "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + (fontless.Path() / "none").string() +
                          "</dir><cachedir>" + (fontless.Path() / "cache").string() + "</cachedir></fontconfig>\n");
    XServer server;
    Program program(server, VELLOMIR_DATA_DIR, {}, {{"FONTCONFIG_FILE", config.string()}});
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}

// The first key only leaves the intro; Escape on the menu ends the program with status 1, but
// for an Escape that closes the help. Shift, as freeglut reports it, is no key press at all.
struct KeyRun {
    const char* name;
    std::vector<std::string> keys;
    bool ends;
};

void PrintTo(const KeyRun& run, std::ostream* out) {
    *out << run.name;
}

class ExitPathE2E : public testing::TestWithParam<KeyRun> {};

TEST_P(ExitPathE2E, EndsWithStatus1OnlyOnEscapeInTheMenu) {
    XServer server;
    Program program(server);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys(GetParam().keys);
    if (GetParam().ends) {
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    } else {
        // F1 after the keys: its help on the menu shows that every key before it has been taken,
        // and none of them has ended the program.
        program.Keys({"F1"});
        program.WaitForShot("the help on the menu", [](const Screenshot& shot) { return OnMenu(shot) && ShowsHelp(shot); });
        EXPECT_TRUE(program.Running());
        // Escape closes the help and ends nothing; the next one is the menu's.
        program.Keys({"Escape"});
        program.WaitForShot("the help closed", [](const Screenshot& shot) { return OnMenu(shot) && !ShowsHelp(shot); });
        EXPECT_TRUE(program.Running());
        program.Keys({"Escape"});
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(1)) << "the menu's Escape";
    }
    EXPECT_EQ(program.StandardError(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ExitPathE2E,
    testing::Values(KeyRun{"EscapeOnTheIntro", {"Escape"}, false},
                    KeyRun{"EscapeTwice", {"Escape", "Escape"}, true},
                    KeyRun{"ShiftThenEscape", {"Shift_L", "Escape"}, false},
                    KeyRun{"F1ThenEscapeClosesTheHelpOnly", {"F1", "Escape", "Escape"}, true},
                    KeyRun{"LetterThenEscape", {"a", "Escape"}, true}),
    [](const testing::TestParamInfo<KeyRun>& info) { return info.param.name; });

}  // namespace
