// The settings files the packages ship (the Debian package's /etc/vellomir/settings.ini, the
// Windows installation's settings.ini, which the installer's journal page writes the folder
// into): a school that installs the program gets what the program does without settings.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/settings.h"

namespace {

TEST(ShippedSettings, EveryOneDrawsTheTestsAsTheProgramDoesWithoutSettings) {
    const TestSettings builtIn;
    for (const char* file : {"packaging/settings.ini", "packaging/windows/settings.ini"}) {
        std::ifstream in(std::string(VELLOMIR_SOURCE_DIR) + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const SettingsRead read = ParseSettings(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_TRUE(read.problems.empty()) << file << ": line " << read.problems.front().line;
        EXPECT_EQ(read.settings.journal.folder, "") << file << ": the journal is off until a folder is given";
        const TestSettings& test = read.settings.test;
        EXPECT_EQ(test.draw.questions, builtIn.draw.questions) << file;
        EXPECT_EQ(test.draw.randomOrder, builtIn.draw.randomOrder) << file;
        EXPECT_EQ(test.draw.shuffleOptions, builtIn.draw.shuffleOptions) << file;
        EXPECT_EQ(test.review, builtIn.review) << file;
        EXPECT_EQ(test.marks.five, builtIn.marks.five) << file;
        EXPECT_EQ(test.marks.four, builtIn.marks.four) << file;
        EXPECT_EQ(test.marks.three, builtIn.marks.three) << file;
    }
}

}  // namespace
