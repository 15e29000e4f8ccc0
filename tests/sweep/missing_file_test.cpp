// A page or test file missing from the data folder: the program runs until it reads that file,
// then names it on standard error and ends with status 2, whichever file it is.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <GL/freeglut.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "lessons/lesson_table.h"
#include "platform/keys.h"
#include "quiz/question_file.h"
#include "sweep/sweep_fixture.h"

namespace {

// Where a file is read: page `page` of a lesson, or the test of a section (page 0).
struct FileRead {
    std::string name;  // as the program names it, e.g. geometry\mngr_telo_3.vlm
    int section;
    int lessonIndex;
    int page;
};

void PrintTo(const FileRead& read, std::ostream* out) {
    *out << read.name;
}

std::vector<FileRead> EveryFileRead() {
    std::vector<FileRead> reads;
    for (const LessonInfo& info : kLessons)
        for (int page = 1; page <= info.pageCount; ++page)
            reads.push_back({std::string(PageFileName(info.fileBase, page).View()), info.section, info.lessonIndex, page});
    for (int test = 1; test <= 2; ++test) reads.push_back({std::string(TestFileName(test).View()), test, 1, 0});
    return reads;
}

std::string FileInDataFolder(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// In the death test's child: start the program in the folder and go where the file is read.
void RunToTheRead(const std::filesystem::path& folder, const FileRead& read) {
    std::filesystem::current_path(folder);
    static char name[] = "vellomir";
    static char* argv[] = {name, nullptr};
    Startup(1, argv);
    Press(kKeySpace);  // the intro
    if (read.section == 2) RollMenuDown();
    Press(kKeyEnter);
    for (int i = 1; i < read.lessonIndex; ++i) PressSpecial(GLUT_KEY_DOWN);
    if (read.page == 0) {
        Press('q');
        return;
    }
    Press(kKeyEnter);
    for (int page = 2; page <= read.page; ++page) PressSpecial(GLUT_KEY_RIGHT);
}

class MissingFileTest : public testing::TestWithParam<FileRead> {
protected:
    static void SetUpTestSuite() {
        // The children fork from a process that has never spoken to the X server.
        GTEST_FLAG_SET(death_test_style, "fast");
        UseOwnXServer();
    }
};

TEST_P(MissingFileTest, IsNamedOnStandardErrorWithStatus2) {
    const FileRead read = GetParam();
    TempFolder folder;
    CopyDataFolder(folder, FileInDataFolder(read.name), nullptr);
    EXPECT_EXIT(RunToTheRead(folder.Path(), read), testing::ExitedWithCode(2),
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
