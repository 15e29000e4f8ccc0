// The class lists as teachers save them: a list's lines in every encoding and form Notepad,
// Excel and a word processor give, and the folder «классы» with its files, found by its name,
// in the order a teacher expects, and named when it gives no list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "common/cp1251_bytes.h"
#include "common/temp_folder.h"
#include "journal/roster.h"

namespace {

namespace fs = std::filesystem;

// A file named in UTF-8 (Cyrillic names reach Windows whole), its folders made.
void WriteUtf8Named(const fs::path& folder, const std::string& name, const std::string& bytes) {
    const fs::path file = folder / PathOfUtf8(name);
    // The name may bring its folder along, as "классы/10А.txt" does. For a bare name the parent is
    // the folder given, which is there already.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the line ends as written, since text mode on Windows would turn LF into CR
    // LF. The unnamed stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Utf16Little(std::u16string_view text) {
    // The byte order mark U+FEFF, low byte first.
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        // The low byte goes first: П, U+041F, becomes 1F 04.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// For cases that look only at the names; the skipped lines are dropped here and checked
// separately.
std::vector<std::string> Pupils(const std::string& bytes) {
    std::vector<RosterSkip> skipped;
    return RosterPupils(bytes, "10А.txt", skipped);
}

TEST(Roster, AListIsReadAsATeacherSavedIt) {
    // In sorted order, while most of the inputs name Петрова first, so those cases check the
    // sorting as well.
    const std::vector<std::string> twoPupils{"Иванов Иван", "Петрова Мария"};
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> pupils;
    } cases[] = {
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBFПетрова Мария\r\nИванов Иван\r\n", twoPupils},
        {"UTF-8 without a mark, LF, no last line end", "Петрова Мария\nИванов Иван", twoPupils},
        {"Notepad's ANSI: Windows-1251", W("Петрова Мария\r\nИванов Иван\r\n"), twoPupils},
        {"Notepad's Unicode: UTF-16 with its mark", Utf16Little(u"Петрова Мария\r\nИванов Иван\r\n"), twoPupils},
        {"CR alone", "Петрова Мария\rИванов Иван\r", twoPupils},
        {"blank lines and spaces round and inside a name", "\n  Петрова   Мария \n\n\t Иванов Иван\t\n\n",
         twoPupils},
        {"a name given twice, in other letters and with ё for е", "Иванов Иван\nПетрова Мария\nИВАНОВ  иван\n",
         twoPupils},
        {"numbered as a list", "1. Петрова Мария\n2) Иванов Иван\n", twoPupils},
        {"a table copied from a spreadsheet: a number, the name, more columns",
         "1\tПетрова Мария\t10А\n2\tИванов Иван\t10А\n", twoPupils},
        {"a spreadsheet's CSV with «;», its heading «№» no name", "№;ФИО\n1;Петрова Мария\n2;Иванов Иван\n",
         twoPupils},
        {"lines that name nobody are left out", "=СУММ(A1)\n12\n-\nПетрова Мария\nЯ\nИванов Иван\n", twoPupils},
        {"ё is sorted as е, capitals as small letters", "Ёжиков Ян\nелисеев Ефим\nЕгоров Егор\n",
         {"Егоров Егор", "Ёжиков Ян", "елисеев Ефим"}},
        {"Latin names", "Smith John\nAdams Ann\n", {"Adams Ann", "Smith John"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Pupils(c.bytes), c.pupils);
    }
    std::vector<RosterSkip> skipped;
    // The blank second line is not reported but still counts, so the bad line is number 3, as an
    // editor would show it.
    RosterPupils("Петрова Мария\n\n+7 999\n", "10А.txt", skipped);
    ASSERT_EQ(skipped.size(), 1u) << "a blank line is no fault";
    EXPECT_EQ(skipped[0].line, 3);
    EXPECT_EQ(skipped[0].text, "+7 999");
}

TEST(Roster, TheFolderIsFoundByItsNameAndReadInTheTeachersOrder) {
    TempFolder folder;
    const fs::path journal = folder.Path() / "journal";
    fs::create_directories(journal);
    const std::string journalUtf8 = Utf8OfPath(journal);
    // A journal folder without a folder of lists is an ordinary state, apart from the one below,
    // where the journal folder itself is missing.
    EXPECT_EQ(ReadRosters(journalUtf8).state, Rosters::None) << "no lists: nothing to say";
    EXPECT_EQ(ReadRosters(Utf8OfPath(folder.Path() / "away")).problem, "папка журнала недоступна");

    // Written with a capital letter, while the messages call the folder «классы»: the name is
    // matched without regard to case.
    WriteUtf8Named(journal, "Классы/10Б.txt", "Андреев Андрей\n");
    WriteUtf8Named(journal, "Классы/9А.txt", "Смирнов Семён\n");
    WriteUtf8Named(journal, "Классы/10А.txt", "Петрова Мария\n");
    // Differs from the file before it only in case, so both belong to class 10А and Петрова is
    // listed once. Where the file system ignores case, this write replaces that file, and as it
    // holds both pupils the expected list stays the same.
    WriteUtf8Named(journal, "Классы/10а.TXT", "Иванов Иван\nПетрова Мария\n");
    WriteUtf8Named(journal, "Классы/11А.txt", "Орлов Олег\n");
    // Neither this blank list nor the .docx file below may add a class, and neither stops the
    // other lists from being read.
    WriteUtf8Named(journal, "Классы/пусто.txt", "\r\n\r\n");
    WriteUtf8Named(journal, "Классы/заметки.docx", "Не список\n");
    const Rosters rosters = ReadRosters(journalUtf8);
    ASSERT_EQ(rosters.state, Rosters::Read) << rosters.problem;
    std::vector<std::string> classes;
    for (const RosterClass& c : rosters.classes) classes.push_back(c.name);
    // Sorted as text, "10А" would come before "9А".
    EXPECT_EQ(classes, (std::vector<std::string>{"9А", "10А", "10Б", "11А"})) << "a class's number as a number";
    EXPECT_EQ(rosters.classes[1].pupils, (std::vector<std::string>{"Иванов Иван", "Петрова Мария"}))
        << "two files of one class are one list";
}

TEST(Roster, AFolderThatGivesNoListSaysWhy) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* problem;
    } cases[] = {
        {"a file in the folder's place", {{"классы", "10А"}}, "«классы» — не папка"},
        {"no .txt file", {{"классы/10А.doc", "Иванов Иван\n"}}, "в папке «классы» нет списков (файлов .txt)"},
        {"only empty lists", {{"классы/10А.txt", ""}, {"классы/10Б.txt", "\n\n"}}, "списки в папке «классы» пусты"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that files of an earlier one cannot supply a list or
        // change the message.
        TempFolder folder;
        for (const auto& [name, bytes] : c.files) WriteUtf8Named(folder.Path(), name, bytes);
        const Rosters rosters = ReadRosters(Utf8OfPath(folder.Path()));
        // Unreadable, not None: something named «классы» is there, so the teacher is told why it
        // gives no list.
        EXPECT_EQ(rosters.state, Rosters::Unreadable);
        EXPECT_EQ(rosters.problem, c.problem);
        EXPECT_TRUE(rosters.classes.empty());
    }
}

}  // namespace
