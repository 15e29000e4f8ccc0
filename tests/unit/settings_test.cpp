// The settings file's lines: what each key takes, the defaults that hold after a bad line, and
// what every kind of bad line is named; the file in every form Notepad saves it in; a second
// file read over the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"

namespace {

// Without settings each run draws its questions at random from the pool and shuffles their
// options, so that neighbours' tests differ.
TEST(Settings, NoFileAndAnEmptyFileAreTheDefaults) {
    for (const char* bytes : {"", "\xEF\xBB\xBF", "# only a comment\r\n\r\n"}) {
        const SettingsRead read = ParseSettings(bytes);
        EXPECT_TRUE(read.problems.empty());
        EXPECT_TRUE(read.settings.journal.folder.empty()) << "the journal is off";
        EXPECT_EQ(read.settings.test.draw.questions, 10);
        EXPECT_TRUE(read.settings.test.draw.randomOrder);
        EXPECT_TRUE(read.settings.test.draw.shuffleOptions);
        EXPECT_TRUE(read.settings.test.review) << "the review shows the right options";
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
        "shuffle_options = yes   # варианты вперемешку\r\n"
        "Review = No\r\n"
        "[marks]\r\n"
        "5 = 95\r\n"
        "4 = 85   # с 85 %\r\n"
        "3 = 50\r\n");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.journal.folder, "\\\\server\\share\\10а");
    EXPECT_EQ(read.settings.journal.className, "10 «А»");
    EXPECT_EQ(read.settings.test.draw.questions, 15);
    EXPECT_TRUE(read.settings.test.draw.randomOrder);
    EXPECT_TRUE(read.settings.test.draw.shuffleOptions);
    EXPECT_FALSE(read.settings.test.review);
    EXPECT_EQ(read.settings.test.marks.five, 95);
    EXPECT_EQ(read.settings.test.marks.four, 85);
    EXPECT_EQ(read.settings.test.marks.three, 50);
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
    EXPECT_EQ(read.settings.journal.folder, "\\\\сервер\\журнал");
    EXPECT_EQ(read.settings.journal.className, "10 А \U0001F600");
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
        EXPECT_EQ(read.settings.journal.folder, c.folder);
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
        {"review", "[test]\nreview = maybe\n", 2, SettingsProblem::BadValue,
         "bad value \"maybe\" of test.review (yes or no): the default holds"},
        {"a class too long", "[journal]\nclass = " + std::string(51, 'x') + "\n", 2, SettingsProblem::BadValue,
         nullptr},
        {"a mark's bound above 100", "[marks]\n5 = 101\n", 2, SettingsProblem::BadValue,
         "bad value \"101\" of marks.5 (a whole percent from 1 to 100): the default holds"},
        {"a mark's bound of 0", "[marks]\n3 = 0\n", 2, SettingsProblem::BadValue, nullptr},
        {"a mark with a percent sign", "[marks]\n4 = 75%\n", 2, SettingsProblem::BadValue, nullptr},
        {"a mark the school has not", "[marks]\n6 = 99\n", 2, SettingsProblem::UnknownKey,
         "unknown key marks.6: ignored"},
        {"a 5 below the 4", "[marks]\n5 = 70\n", 2, SettingsProblem::BadValue,
         "bad value \"5 = 70, 4 = 80, 3 = 41\" of marks (5 above 4 above 3, from 1 to 100): the default holds"},
        {"a 3 as high as the 4", "[marks]\n4 = 60\n\n3 = 60\n", 4, SettingsProblem::BadValue, nullptr},
        {"a control character", "[journal]\nfolder = /j\x1b[2J\n", 2, SettingsProblem::NotUtf8,
         "not UTF-8 text (or a control character): line ignored"},
        {"a byte Windows-1251 has no letter for", "[journal]\nclass = 10 \x98\n", 2, SettingsProblem::NotUtf8,
         nullptr},
        {"a key given twice", "[test]\norder = file\norder = random\n", 3, SettingsProblem::Repeated,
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
        EXPECT_EQ(read.settings.test.draw.questions, 10);
        EXPECT_TRUE(read.settings.test.draw.randomOrder);
        EXPECT_TRUE(read.settings.test.draw.shuffleOptions);
        EXPECT_TRUE(read.settings.journal.className.empty());
        EXPECT_TRUE(read.settings.journal.folder.empty() || read.settings.journal.folder == "/j");
        EXPECT_EQ(read.settings.test.marks.five, 91);
        EXPECT_EQ(read.settings.test.marks.four, 80);
        EXPECT_EQ(read.settings.test.marks.three, 41);
    }
}

// The marks' bounds are taken in any order of lines, however they pass each other on the way,
// and must stand in order once the file is read; a later file that leaves them out of order
// puts the program's own back, named at its own line.
TEST(Settings, TheMarksBoundsInOrderOrTheProgramsOwn) {
    const SettingsRead lowered = ParseSettings("[marks]\n5 = 70\n4 = 60\n3 = 50\n");
    EXPECT_TRUE(lowered.problems.empty()) << ProblemText(lowered.problems.at(0));
    EXPECT_EQ(lowered.settings.test.marks.five, 70);
    EXPECT_EQ(lowered.settings.test.marks.four, 60);
    EXPECT_EQ(lowered.settings.test.marks.three, 50);

    const SettingsRead later = ParseSettings("[test]\norder = file\n[marks]\n3 = 65\n", lowered.settings);
    ASSERT_EQ(later.problems.size(), 1u);
    EXPECT_EQ(later.problems[0].line, 4);
    EXPECT_EQ(ProblemText(later.problems[0]),
              "bad value \"5 = 70, 4 = 60, 3 = 65\" of marks (5 above 4 above 3, from 1 to 100): the default holds");
    EXPECT_EQ(ProblemTextRussian(later.problems[0]),
              "значение «5 = 70, 4 = 60, 3 = 65» ключа marks не подходит (нужно 5 больше 4 больше 3, от 1 до 100), "
              "действует значение по умолчанию");
    EXPECT_EQ(later.settings.test.marks.five, 91);
    EXPECT_EQ(later.settings.test.marks.four, 80);
    EXPECT_EQ(later.settings.test.marks.three, 41);
    EXPECT_FALSE(later.settings.test.draw.randomOrder) << "the file's other keys are taken";

    const SettingsRead between = ParseSettings("[marks]\n5 = 200\n[test]\nquestions = x\n[marks]\n4 = 95\n");
    ASSERT_EQ(between.problems.size(), 3u) << "problems in the order of their lines";
    EXPECT_EQ(between.problems[0].line, 2);
    EXPECT_EQ(between.problems[1].line, 4);
    EXPECT_EQ(between.problems[2].line, 6);
    EXPECT_EQ(between.problems[2].name, "marks");
}

// A bad value after a good one does not leave the good one in force: the default holds, as
// the problem says, for every key that has one. The keys of an unknown section never reach a
// known one.
TEST(Settings, ABadValueAfterAGoodOnePutsTheDefaultBack) {
    const struct {
        const char* section;
        const char* good;
        const char* bad;
        bool (*atDefault)(const Settings&);
    } cases[] = {
        {"[test]\n", "questions = 15\n", "questions = many\n",
         [](const Settings& s) { return s.test.draw.questions == Settings{}.test.draw.questions; }},
        {"[test]\n", "order = file\n", "order = shuffled\n",
         [](const Settings& s) { return s.test.draw.randomOrder == Settings{}.test.draw.randomOrder; }},
        {"[test]\n", "shuffle_options = no\n", "shuffle_options = да\n",
         [](const Settings& s) { return s.test.draw.shuffleOptions == Settings{}.test.draw.shuffleOptions; }},
        {"[test]\n", "review = no\n", "review = нет\n",
         [](const Settings& s) { return s.test.review == Settings{}.test.review; }},
        {"[marks]\n", "5 = 95\n", "5 = много\n",
         [](const Settings& s) { return s.test.marks.five == Settings{}.test.marks.five; }},
        {"[journal]\n", "class = 10А\n", "class = 0123456789012345678901234567890123456789012345678901\n",
         [](const Settings& s) { return s.journal.className == Settings{}.journal.className; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        const Settings good = ParseSettings(std::string(c.section) + c.good).settings;
        ASSERT_FALSE(c.atDefault(good)) << "the good line sets it";
        const SettingsRead read = ParseSettings(std::string(c.section) + c.good + c.bad);
        EXPECT_TRUE(c.atDefault(read.settings));
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].kind, SettingsProblem::BadValue);
        EXPECT_NE(ProblemText(read.problems[0]).find("the default holds"), std::string::npos);
        EXPECT_TRUE(c.atDefault(ParseSettings(std::string(c.section) + c.bad, good).settings))
            << "the bad line in a later file";
    }
    const SettingsRead read =
        ParseSettings("[journal]\nfolder = /j\n[extra]\nfolder = /elsewhere\nclass = x\n[test]\norder = file\n");
    EXPECT_EQ(read.settings.journal.folder, "/j");
    EXPECT_TRUE(read.settings.journal.className.empty());
    EXPECT_FALSE(read.settings.test.draw.randomOrder);
    ASSERT_EQ(read.problems.size(), 1u) << "the section is named once, not each of its keys";
}

// The bytes of one file, as every Notepad saves it: UTF-8 with a mark or without, UTF-16 in
// either order with its mark or without, ANSI (Windows-1251 on a Russian Windows), and lines
// ended by CR LF, LF or CR alone. Each reads the same folder and class.
TEST(Settings, EveryEncodingAndLineEndNotepadSaves) {
    const std::u16string text = u"[journal]\r\nfolder = C:\\Школа\\Журнал 10А\r\nclass = 10 «А»\r\n";
    const auto utf16 = [&](bool big, const std::u16string& t) {
        std::string bytes;
        for (char16_t c : t) {
            const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
            bytes += big ? high : low;
            bytes += big ? low : high;
        }
        return bytes;
    };
    const std::string utf8 = "[journal]\r\nfolder = C:\\Школа\\Журнал 10А\r\nclass = 10 «А»\r\n";
    // «Школа», «Журнал» and «10 «А»» in Windows-1251.
    const std::string ansi = "[journal]\r\nfolder = C:\\\xD8\xEA\xEE\xEB\xE0\\\xC6\xF3\xF0\xED\xE0\xEB 10\xC0\r\n"
                             "class = 10 \xAB\xC0\xBB\r\n";
    const auto lineEnds = [](std::string bytes, const char* end) {
        std::string out;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            if (bytes.compare(at, 2, "\r\n") == 0) {
                out += end;
                ++at;
            } else {
                out += bytes[at];
            }
        }
        return out;
    };
    const struct {
        const char* what;
        std::string bytes;
        SettingsEncoding encoding;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, SettingsEncoding::Utf8},
        {"UTF-8 without a mark", utf8, SettingsEncoding::Utf8},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16(false, text), SettingsEncoding::Utf16Little},
        {"UTF-16 without a mark", utf16(false, text), SettingsEncoding::Utf16Little},
        {"UTF-16 big endian with its mark", "\xFE\xFF" + utf16(true, text), SettingsEncoding::Utf16Big},
        {"UTF-16 big endian without a mark", utf16(true, text), SettingsEncoding::Utf16Big},
        {"ANSI", ansi, SettingsEncoding::Windows1251},
        {"ANSI with CR alone", lineEnds(ansi, "\r"), SettingsEncoding::Windows1251},
        {"UTF-8 with CR alone", lineEnds(utf8, "\r"), SettingsEncoding::Utf8},
        {"UTF-8 with LF alone", lineEnds(utf8, "\n"), SettingsEncoding::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsRead read = ParseSettings(c.bytes);
        EXPECT_TRUE(read.problems.empty()) << ProblemText(read.problems.at(0));
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(read.settings.journal.folder, "C:\\Школа\\Журнал 10А");
        EXPECT_EQ(read.settings.journal.className, "10 «А»");
    }
    // Bad lines are named by their own numbers whatever ends them.
    const SettingsRead cr = ParseSettings("[journal]\rfolder = /j\rcolour = blue\r\r[test]\rquestions = many\r");
    ASSERT_EQ(cr.problems.size(), 2u);
    EXPECT_EQ(cr.problems[0].line, 3);
    EXPECT_EQ(cr.problems[1].line, 6);
}

// The data folder's file read over the system's: its keys hold over those before, its folder is
// named as given (for the caller to take from its own folder), and what it does not name stays.
TEST(Settings, ASecondFileOverTheFirst) {
    const SettingsRead system = ParseSettings("[journal]\nfolder = /srv/j\nclass = 10А\n[test]\norder = random\n");
    EXPECT_TRUE(system.folderGiven);
    const SettingsRead data = ParseSettings("[test]\nquestions = 12\norder = file\n", system.settings);
    EXPECT_FALSE(data.folderGiven);
    EXPECT_EQ(data.settings.journal.folder, "/srv/j");
    EXPECT_EQ(data.settings.journal.className, "10А");
    EXPECT_EQ(data.settings.test.draw.questions, 12);
    EXPECT_FALSE(data.settings.test.draw.randomOrder) << "the later key holds";
    EXPECT_TRUE(data.problems.empty()) << "a key of another file is not a repeat";
    EXPECT_EQ(ParseSettings("[journal]\nfolder =\n", system.settings).settings.journal.folder, "")
        << "an empty folder turns the journal off";
}

}  // namespace
