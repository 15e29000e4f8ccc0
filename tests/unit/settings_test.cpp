// The settings file's lines: what each key takes, the defaults that hold after a bad line, and
// what every kind of bad line is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/settings.h"

namespace {

TEST(Settings, NoFileAndAnEmptyFileAreTheDefaults) {
    for (const char* bytes : {"", "\xEF\xBB\xBF", "# only a comment\r\n\r\n"}) {
        const SettingsRead read = ParseSettings(bytes);
        EXPECT_TRUE(read.problems.empty());
        EXPECT_TRUE(read.settings.journalFolder.empty()) << "the journal is off";
        EXPECT_EQ(read.settings.draw.questions, 10);
        EXPECT_FALSE(read.settings.draw.randomOrder);
        EXPECT_FALSE(read.settings.draw.shuffleOptions);
    }
}

// The file as the Debian package and the installer write it, filled in by a teacher, in
// Windows' line ends and with a byte-order mark as Notepad saves it.
TEST(Settings, EveryKeyTakenAsATeacherWritesIt) {
    const SettingsRead read = ParseSettings(
        "\xEF\xBB\xBF# Настройки Vellomir\r\n"
        "[journal]\r\n"
        "folder = \\\\server\\share\\10а   # общая папка\r\n"
        "class = 10 «А»\r\n"
        "\r\n"
        "[Test]\r\n"
        "  Questions=15\r\n"
        "order = Random\r\n"
        "shuffle_options = yes   # варианты вперемешку\r\n");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.journalFolder, "\\\\server\\share\\10а");
    EXPECT_EQ(read.settings.journalClass, "10 «А»");
    EXPECT_EQ(read.settings.draw.questions, 15);
    EXPECT_TRUE(read.settings.draw.randomOrder);
    EXPECT_TRUE(read.settings.draw.shuffleOptions);
}

// Saved by Notepad as "Unicode", or written by the Windows installer: UTF-16 with its mark.
TEST(Settings, Utf16WithItsMarkIsReadAsUtf8) {
    const std::u16string text = u"[journal]\r\nfolder = \"\\\\сервер\\журнал\"\r\nclass = 10 А \U0001F600\r\n";
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    const SettingsRead read = ParseSettings(bytes);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.journalFolder, "\\\\сервер\\журнал");
    EXPECT_EQ(read.settings.journalClass, "10 А \U0001F600");
}

TEST(Settings, ValuesOfTheFolderAndTheClass) {
    const struct {
        const char* line;
        const char* folder;
    } cases[] = {
        {"folder =", ""},
        {"folder =            # empty = off", ""},
        {"folder = /srv/journal#1", "/srv/journal#1"},
        {"folder = \"/srv/журнал #2\"  # quoted: the # is the folder's", "/srv/журнал #2"},
        {"folder=/mnt/share/10a", "/mnt/share/10a"},
        {"folder = C:\\Журнал\\10 А ", "C:\\Журнал\\10 А"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const SettingsRead read = ParseSettings(std::string("[journal]\n") + c.line + "\n");
        EXPECT_TRUE(read.problems.empty());
        EXPECT_EQ(read.settings.journalFolder, c.folder);
    }
}

// Each bad line is named with its line number, and the key keeps (or goes back to) its default.
TEST(Settings, BadLinesAreNamedAndTheDefaultsHold) {
    const struct {
        const char* what;
        std::string bytes;
        int line;
        SettingsProblem::Kind kind;
        const char* text;
    } cases[] = {
        {"unknown key", "[journal]\nfolder = /j\nfolders = /x\n", 3, SettingsProblem::UnknownKey,
         "unknown key journal.folders: ignored"},
        {"unknown section", "[jornal]\nfolder = /j\n", 1, SettingsProblem::UnknownSection,
         "unknown section [jornal]: its keys are ignored"},
        {"key before a section", "folder = /j\n", 1, SettingsProblem::OutsideSection,
         "key folder before any section: ignored"},
        {"no equals sign", "[test]\nquestions 15\n", 2, SettingsProblem::NotAnEntry,
         "neither [section] nor key = value: line ignored"},
        {"heading not closed", "[test\n", 1, SettingsProblem::NotAnEntry,
         "neither [section] nor key = value: line ignored"},
        {"questions zero", "[test]\nquestions = 0\n", 2, SettingsProblem::BadValue,
         "bad value \"0\" of test.questions (a whole number from 1 to 100): the default holds"},
        {"questions above the bound", "[test]\nquestions = 101\n", 2, SettingsProblem::BadValue, nullptr},
        {"questions not a number", "[test]\nquestions = десять\n", 2, SettingsProblem::BadValue, nullptr},
        {"questions with a sign", "[test]\nquestions = +12\n", 2, SettingsProblem::BadValue, nullptr},
        {"questions and a word", "[test]\nquestions = 12 штук\n", 2, SettingsProblem::BadValue, nullptr},
        {"order", "[test]\norder = shuffled\n", 2, SettingsProblem::BadValue,
         "bad value \"shuffled\" of test.order (file or random): the default holds"},
        {"shuffle_options", "[test]\nshuffle_options = да\n", 2, SettingsProblem::BadValue, nullptr},
        {"a class too long", "[journal]\nclass = " + std::string(51, 'x') + "\n", 2, SettingsProblem::BadValue,
         nullptr},
        {"Windows-1251 bytes", "[journal]\nclass = 10 \xC0\n", 2, SettingsProblem::NotUtf8,
         "not UTF-8 text (or a control character): line ignored"},
        {"a control character", "[journal]\nfolder = /j\x1b[2J\n", 2, SettingsProblem::NotUtf8, nullptr},
        {"a key given twice", "[test]\norder = random\norder = file\n", 3, SettingsProblem::Repeated,
         "test.order given again: the last one holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsRead read = ParseSettings(c.bytes);
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].line, c.line);
        EXPECT_EQ(read.problems[0].kind, c.kind);
        if (c.text) {
            EXPECT_EQ(ProblemText(read.problems[0]), c.text);
        }
        EXPECT_FALSE(ProblemTextRussian(read.problems[0]).empty());
        EXPECT_EQ(read.settings.draw.questions, 10);
        EXPECT_FALSE(read.settings.draw.randomOrder);
        EXPECT_FALSE(read.settings.draw.shuffleOptions);
        EXPECT_TRUE(read.settings.journalClass.empty());
        EXPECT_TRUE(read.settings.journalFolder.empty() || read.settings.journalFolder == "/j");
    }
}

// A bad value after a good one does not leave the good one in force, and the keys of an
// unknown section never reach a known one.
TEST(Settings, ABadValueUndoesAnEarlierLineAndUnknownSectionsKeepTheirKeys) {
    SettingsRead read = ParseSettings("[test]\nquestions = 15\nquestions = many\n");
    EXPECT_EQ(read.settings.draw.questions, 10);
    read = ParseSettings("[journal]\nfolder = /j\n[extra]\nfolder = /elsewhere\nclass = x\n[test]\norder = random\n");
    EXPECT_EQ(read.settings.journalFolder, "/j");
    EXPECT_TRUE(read.settings.journalClass.empty());
    EXPECT_TRUE(read.settings.draw.randomOrder);
    ASSERT_EQ(read.problems.size(), 1u) << "the section is named once, not each of its keys";
}

}  // namespace
