// A run as a line of the class journal: the columns in their order, the quoting of fields, the
// time with its offset, the counts of a run finished and of one left early, the record's kind
// and id, and the file name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/csv_fields.h"
#include "journal/journal_record.h"
#include "quiz/quiz_score.h"

namespace {

// The fields of one line, split by RFC 4180 as a spreadsheet reads it.
std::vector<std::string> Fields(const std::string& line) {
    // A text that parses to no record or to more than one gives an empty list, so a line split in
    // two fails the comparison of its columns instead of passing on its first half.
    const auto records = CsvRecords(line);
    return records.size() == 1 ? records[0] : std::vector<std::string>{};
}

// The right option is fixed at 2 and the verdict is not worked out from it, so the caller keeps
// the two in step: chosen 2 goes with true, another option or 0 (no answer) with false.
AskedQuestion Asked(std::uint32_t number, std::uint8_t chosen, bool correct) {
    AskedQuestion q;
    q.fileNumber = number;
    q.chosen = chosen;
    q.right = 2;
    q.correct = correct;
    return q;
}

// Everything but the questions and what is counted from them; a test passes the record through
// ScoreIntoRecord before it reads those columns.
RunRecord ARecord() {
    RunRecord r;
    // The last number is the offset from UTC in minutes: 180 is written as +03:00.
    r.time = {2026, 12, 21, 10, 5, 31, 180};
    r.machine = "class-pc-07";
    r.className = "10 А";
    r.pupil = "Иванова Мария";
    r.test = 2;
    r.testTitle = "Тела вращения";
    r.finished = true;
    r.seconds = 312;
    r.version = "1.0";
    r.id = "0a1b2c3d-00000000beef";
    return r;
}

TEST(RunRecord, TheHeaderNamesTheColumns) {
    const std::string header = JournalHeader();
    // Stops the test on a header shorter than its line end, where size() - 2 would wrap round and
    // substr would throw.
    ASSERT_GE(header.size(), 2u);
    EXPECT_EQ(header.substr(header.size() - 2), "\r\n");
    // The whole list is compared, so a column added, dropped or moved fails here. The reader tells
    // the versions apart by the count, 16 or 18 fields, and takes fields by their place.
    EXPECT_EQ(Fields(header), (std::vector<std::string>{"Дата и время", "Компьютер", "Класс", "Ученик", "Тест",
                                                        "Название теста", "Завершён", "Вопросы", "Ответы", "Верно",
                                                        "Верных", "Неверных", "Процент", "Оценка", "Секунд", "Версия",
                                                        "Вид записи", "Код записи"}));
}

TEST(RunRecord, AFinishedRunInItsColumns) {
    RunRecord r = ARecord();
    // Deliberately out of order: the line has to keep the order in which the questions were asked,
    // and a sorted list would not match.
    const int numbers[] = {3, 17, 5, 22, 9, 1, 30, 12, 8, 26};
    std::vector<AskedQuestion> asked;
    // The first eight choose 2 and are right, the last two choose 4 and are wrong: 8 right, 2
    // wrong, 8 of 10 is 80 %, and the default bounds make that a 4.
    for (int i = 0; i < 10; ++i)
        asked.push_back(Asked(static_cast<std::uint32_t>(numbers[i]), i < 8 ? 2 : 4, i < 8));
    ScoreIntoRecord(r, asked, MarkBounds{});
    const std::string line = JournalLine(r);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // The first line feed found is also the last byte, so none stands inside the record.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    EXPECT_EQ(Fields(line), (std::vector<std::string>{
                                "2026-12-21T10:05:31+03:00", "class-pc-07", "10 А", "Иванова Мария", "2",
                                "Тела вращения", "да", "3 17 5 22 9 1 30 12 8 26", "2 2 2 2 2 2 2 2 4 4",
                                "+ + + + + + + + - -", "8", "2", "80", "4", "312", "1.0", "тест",
                                "0a1b2c3d-00000000beef"}));
}

// Unanswered questions are 0 and "-", count in neither count, and the percentage is over the
// questions asked; a run not finished has no mark.
TEST(RunRecord, ARunLeftEarly) {
    RunRecord r = ARecord();
    r.finished = false;
    r.className.clear();
    std::vector<AskedQuestion> asked;
    // Questions 1 and 3 are right with option 2, question 2 is wrong with option 1, and 4 to 10
    // keep 0. That is 2 right and 1 wrong; 2 of the 10 asked is 20 %, where 2 of the 3 answered
    // would be 67 %.
    for (int i = 1; i <= 10; ++i)
        asked.push_back(i <= 3 ? Asked(static_cast<std::uint32_t>(i), i == 2 ? 1 : 2, i != 2)
                               : Asked(static_cast<std::uint32_t>(i), 0, false));
    ScoreIntoRecord(r, asked, MarkBounds{});
    const std::vector<std::string> f = Fields(JournalLine(r));
    // The checks below index the fields by column, so the count has to hold first.
    ASSERT_EQ(f.size(), kJournalColumnCount);
    EXPECT_EQ(f[2], "") << "no class";
    EXPECT_EQ(f[6], "нет");
    EXPECT_EQ(f[8], "2 1 2 0 0 0 0 0 0 0");
    EXPECT_EQ(f[9], "+ - + - - - - - - -");
    EXPECT_EQ(f[10], "2");
    EXPECT_EQ(f[11], "1") << "the unanswered are not wrong answers";
    EXPECT_EQ(f[12], "20");
    EXPECT_EQ(f[13], "") << "no mark";
}

// A separator, a quote or a line end, even a lone LF, puts the field in quotes, and a quote inside
// is doubled. Spaces, Cyrillic letters and an empty text leave it bare.
TEST(RunRecord, FieldsAreQuotedByRfc4180) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Петров Пётр", "Петров Пётр"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\n", "\"lf\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvQuoted(c.text), c.field);
    }
    RunRecord r = ARecord();
    r.pupil = "O\"Brien; John";
    ScoreIntoRecord(r, std::vector<AskedQuestion>{Asked(1, 2, true)}, MarkBounds{});
    // Field 3 is the pupil. Left unquoted, the semicolon in the name would split it and push every
    // later column one place on.
    EXPECT_EQ(Fields(JournalLine(r))[3], "O\"Brien; John") << "read back as written";
}

TEST(RunRecord, TheTimeCarriesItsOffset) {
    // UTC itself is written +00:00, not Z. A negative offset has one sign for hours and minutes
    // together: -210 minutes is 3 hours 30 minutes west, so -03:30.
    EXPECT_EQ(IsoTime({2026, 1, 2, 3, 4, 5, 0}), "2026-01-02T03:04:05+00:00");
    EXPECT_EQ(IsoTime({2026, 12, 21, 23, 59, 59, 330}), "2026-12-21T23:59:59+05:30");
    EXPECT_EQ(IsoTime({2026, 7, 1, 8, 0, 0, -210}), "2026-07-01T08:00:00-03:30");
}

// The whole machine name, a long one with its dots too, then the installation's id.
TEST(RunRecord, TheFileNameStaysInTheFolder) {
    const std::string longName = "class-pc-07-room-214-second-floor-main-building.school-4.example";
    // Guards the sample itself: an edit that shortened the name would leave the long case
    // untested.
    ASSERT_EQ(longName.size(), 64u);
    // Slashes, backslashes and colons become "_", and so does a leading dot, while later dots
    // stay: ".." gives "_." and cannot name the parent folder. An empty name becomes "computer",
    // and Cyrillic letters are kept.
    const struct {
        std::string machine;
        std::string file;
    } cases[] = {
        {"class-pc-07", "class-pc-07-0a1b2c3d.csv"},
        {"PC07.school.local", "PC07.school.local-0a1b2c3d.csv"},
        {longName, longName + "-0a1b2c3d.csv"},
        {"../../etc/passwd", "_._.._etc_passwd-0a1b2c3d.csv"},
        {"..", "_.-0a1b2c3d.csv"},
        {"a/b\\c:d", "a_b_c_d-0a1b2c3d.csv"},
        {"", "computer-0a1b2c3d.csv"},
        {"КАБИНЕТ-12", "КАБИНЕТ-12-0a1b2c3d.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(JournalFileName(c.machine, "0a1b2c3d"), c.file);
    }
}

TEST(RunRecord, IdsOfInstallationsAndRecords) {
    // The number is padded with zeros to twelve hex digits, so every id has one length and a cut
    // one can be told by it.
    EXPECT_EQ(RecordId("0a1b2c3d", 0xBEEF), "0a1b2c3d-00000000beef");
    EXPECT_EQ(RecordId("0a1b2c3d", ~0ull), "0a1b2c3d-ffffffffffff") << "48 bits of the random part";
    // An installation's id is eight lower-case hex digits; a record's is such an id, a hyphen and
    // twelve more. Each text is put to both checks, so neither may accept the other's form.
    const struct {
        const char* text;
        bool installation;
        bool record;
    } cases[] = {
        {"0a1b2c3d", true, false},
        {"0A1B2C3D", false, false},
        {"0a1b2c3", false, false},
        {"0a1b2c3d-00000000beef", false, true},
        {"0a1b2c3d-00000000bee", false, false},  // cut short
        {"0a1b2c3d_00000000beef", false, false},
        {"0a1b2c3g-00000000beef", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsInstallationId(c.text), c.installation);
        EXPECT_EQ(IsRecordId(c.text), c.record);
    }
}

}  // namespace
