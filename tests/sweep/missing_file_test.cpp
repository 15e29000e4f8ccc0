// A page or test file missing from the data folder: the program runs until it reads that file,
// then names it on standard error and ends with status 2, whichever file it is.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/program.h"
#include "sweep/sweep_fixture.h"

namespace {

// In the death test's child: start the program in the folder and go where the file is read.
void RunToTheRead(const std::filesystem::path& folder, const FileRead& read) {
    std::filesystem::current_path(folder);
    StartProgram();
    DriveToTheRead(read);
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
