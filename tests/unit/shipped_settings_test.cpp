// The settings files the packages ship (the Debian package's /etc/vellomir/settings.ini, the
// Windows installation's settings.ini, which the installer's journal page writes the folder
// into): a school that installs the program gets what the program does without settings.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "journal/settings.h"

namespace {

TEST(ShippedSettings, EveryOneDrawsTheTestsAsTheProgramDoesWithoutSettings) {
    const DrawRule builtIn;
    for (const char* file : {"packaging/settings.ini", "packaging/windows/settings.ini"}) {
        std::ifstream in(std::string(VELLOMIR_SOURCE_DIR) + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const SettingsRead read = ParseSettings(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_TRUE(read.problems.empty()) << file << ": line " << read.problems.front().line;
        EXPECT_EQ(read.settings.journalFolder, "") << file << ": the journal is off until a folder is given";
        EXPECT_EQ(read.settings.draw.questions, builtIn.questions) << file;
        EXPECT_EQ(read.settings.draw.randomOrder, builtIn.randomOrder) << file;
        EXPECT_EQ(read.settings.draw.shuffleOptions, builtIn.shuffleOptions) << file;
    }
}

}  // namespace
