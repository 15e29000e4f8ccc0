// A page or test file missing from the data folder, whichever file it is: the program names it
// on standard error and, in red, in the page's or the question's place, goes on, and ends
// through the menu with status 1 as always.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "common/program.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "sweep/sweep_fixture.h"

namespace {

// Pure red pixels of the screen drawn again, without the swap, in the rows of overlay units
// from top to top + height.
int RedRows(bool test, int top, int height) {
    if (test)
        DrawTest(DecideTestFrame());
    else
        DrawLessons(DecideLessonsFrame());
    const int width = glutGet(GLUT_WINDOW_WIDTH);
    const int screenHeight = glutGet(GLUT_WINDOW_HEIGHT);
    const int y0 = screenHeight - (top + height) * screenHeight / 480;
    const int rows = height * screenHeight / 480;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * rows * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, y0, width, rows, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int red = 0;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) red += rgb[i] == 255 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
    return red;
}

// In the death test's child: start the program in the folder, go where the file is read, see
// the message, and leave through the menu. Status 3 says the message was not shown.
void RunToTheReadAndLeave(const std::filesystem::path& folder, const FileRead& read) {
    std::filesystem::current_path(folder);
    StartProgram();
    DriveToTheRead(read);
    const bool test = read.page == 0;
    const bool held = test ? !testFileFault.Empty() : PageUnreadable();
    const int red = test ? RedRows(true, 100, 20) : RedRows(false, 38, 30);
    if (!held || red < 100 || app.screen != (test ? ScreenTest : ScreenLessons)) {
        std::fprintf(stderr, "no message on screen: held %d, %d red pixels\n", held, red);
        std::_Exit(3);
    }
    for (int i = 0; i < 3; ++i) Press(kKeyEscape);  // to the list, to the menu, out
    std::fprintf(stderr, "still running\n");
    std::_Exit(4);
}

class MissingFileTest : public testing::TestWithParam<FileRead> {
protected:
    static void SetUpTestSuite() {
        // The children fork from a process that has never spoken to the X server.
        GTEST_FLAG_SET(death_test_style, "fast");
        UseOwnXServer();
    }
};

TEST_P(MissingFileTest, IsNamedOnStandardErrorAndOnScreenAndTheMenuStillEndsTheProgram) {
    const FileRead read = GetParam();
    TempFolder folder;
    CopyDataFolder(folder, FileInDataFolder(read.name), nullptr);
    EXPECT_EXIT(RunToTheReadAndLeave(folder.Path(), read), testing::ExitedWithCode(1),
                testing::HasSubstr("Runtime error 2: File not found: " + read.name + "\n"));
}

INSTANTIATE_TEST_SUITE_P(EveryFile, MissingFileTest, testing::ValuesIn(EveryFileRead()),
                         [](const testing::TestParamInfo<FileRead>& info) {
                             std::string name = FileInDataFolder(info.param.name).substr(9);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The sweep covers the data folder as built: no file there that it leaves out.
TEST(MissingFileSweep, CoversEveryFileOfTheGeometryFolder) {
    std::vector<std::string> swept;
    for (const FileRead& read : EveryFileRead()) swept.push_back(FileInDataFolder(read.name));
    std::sort(swept.begin(), swept.end());
    EXPECT_EQ(swept, DataFiles("geometry"));
}

}  // namespace
