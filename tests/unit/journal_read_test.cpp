// The class journal read back: records field by field, in both versions of the format, the
// lines that cannot be taken named with their line and reason while every later line is read, a
// last line cut short or only without its line end, a record read twice, the times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/cp1251_bytes.h"
#include "common/journal_lines.h"
#include "common/temp_folder.h"
#include "journal/journal_read.h"

namespace {

JournalReading Read(const std::string& bytes) {
    JournalReading reading;
    ReadJournalBytes(bytes, "pc1.csv", reading);
    return reading;
}

TEST(JournalRead, ARecordComesBackFieldByField) {
    Attempt a;
    a.pupil = "Петрова; \"Аня\"";  // quoted, with a doubled quote
    a.className = "";
    a.title = "Тела;вращения";
    a.test = "2";
    a.finished = false;
    a.questions = "17 3 5";
    a.answers = "4 0 0";
    a.verdicts = "- - -";
    const JournalReading reading = Read(JournalStart() + a.Line() + Attempt{}.Line());
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_TRUE(reading.skipped.empty());
    const JournalRecord& r = reading.records[0];
    EXPECT_EQ(r.dateTime, "2026-12-21T10:05:31+03:00");
    EXPECT_EQ(r.machine, "pc1");
    EXPECT_EQ(r.className, "");
    EXPECT_EQ(r.pupil, "Петрова; \"Аня\"");
    EXPECT_EQ(r.test, 2);
    EXPECT_EQ(r.testTitle, "Тела;вращения");
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.questions, (std::vector<int>{17, 3, 5}));
    EXPECT_EQ(r.answers, (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(r.verdicts, "---");
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.wrong, 1);
    EXPECT_EQ(r.mark, 0);
    EXPECT_EQ(r.seconds, 95);
    EXPECT_EQ(r.version, "1.0");
    EXPECT_EQ(r.id, "") << "a line of the first version";
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(reading.records[1].line, 3);
    EXPECT_EQ(reading.records[1].mark, 3);
}

// The second version: the kind and the id after the version; a record of another kind (a later
// program's) is named, not taken for a test.
TEST(JournalRead, TheSecondVersionCarriesTheKindAndTheId) {
    const JournalReading reading = Read(JournalStart() + Attempt{.id = "0a1b2c3d-00000000beef"}.Line() +
                                        Attempt{.id = "0a1b2c3d-00000000bef0", .kind = "упражнение"}.Line() +
                                        Attempt{}.Line());
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[0].id, "0a1b2c3d-00000000beef");
    EXPECT_EQ(reading.records[0].mark, 3);
    EXPECT_EQ(reading.records[1].id, "") << "old and new lines in one file";
    ASSERT_EQ(reading.skipped.size(), 1u);
    EXPECT_EQ(reading.skipped[0].line, 3);
    EXPECT_EQ(reading.skipped[0].reason, "запись вида «упражнение» этой версией не читается");
}

// A record delivered twice (its delivery cut off before it was noted, or the waiting records of
// a computer copied in by hand) is counted once, and the repeat is named with the first's place.
TEST(JournalRead, ARecordReadTwiceIsTakenOnce) {
    const std::string line = Attempt{.id = "0a1b2c3d-00000000beef"}.Line();
    JournalReading reading;
    ReadJournalBytes(JournalStart() + line, "pc1.csv", reading);
    ReadJournalBytes(JournalStart() + Attempt{.id = "0a1b2c3d-00000000bef0"}.Line() + line, "outbox.csv", reading);
    EXPECT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.recordCount, 2);
    ASSERT_EQ(reading.skipped.size(), 1u);
    EXPECT_EQ(reading.skipped[0].file, 1);
    EXPECT_EQ(reading.skipped[0].line, 3);
    EXPECT_EQ(reading.skipped[0].reason, "запись с кодом 0a1b2c3d-00000000beef уже прочитана (pc1.csv, строка 2)");
}

// Each bad line is skipped and named; the good line after it is still read.
TEST(JournalRead, ALineThatCannotBeTakenIsNamedAndTheRestIsRead) {
    const auto with = [](auto change) {
        Attempt a;
        change(a);
        return a.Line();
    };
    const struct {
        std::string line;
        std::string reason;
    } cases[] = {
        {"2026-12-21T10:05:31+03:00;pc1;10А\r\n", "в строке 3 полей, а не 16 или 18"},
        {with([](Attempt& a) { a.time = "21.12.2026 10:05"; }), "дата и время «21.12.2026 10:05»"},
        {with([](Attempt& a) { a.time = "2026-02-30T10:05:31+03:00"; }), "дата и время"},
        {with([](Attempt& a) { a.pupil = ""; }), "нет имени ученика"},
        {with([](Attempt& a) { a.test = "3"; }), "номер теста «3»"},
        {with([](Attempt& a) { a.answers = "2 2"; }), "вопросов 3, ответов 2, отметок «Верно» 3"},
        {with([](Attempt& a) { a.answers = "2 6 1"; }), "ответы «2 6 1»"},
        {with([](Attempt& a) { a.questions = "1  2 3"; }), "номера вопросов"},
        {with([](Attempt& a) { a.questions = "0 2 3"; }), "номера вопросов"},
        {with([](Attempt& a) { a.verdicts = "+ ? -"; }), "в столбце «Верно»"},
        {with([](Attempt& a) { a.mark = "7"; }), "оценка «7»"},
        {with([](Attempt& a) { a.id = "0a1b2c3d-beef"; }), "код записи «0a1b2c3d-beef»"},
        {Attempt{}.Line().replace(25, 5, ";\"pc1\"x;"), "текст после кавычки, закрывающей поле 2"},
        {"2026-12-21T10:05:31+03:00;pc\"1;" + std::string(14, ';') + "\r\n", "кавычка внутри поля 2"},
        // A quote opened and never closed takes only its own line along, whatever follows.
        {"2026-12-21T10:05:31+03:00;\"pc1;" + std::string(14, ';') + "\r\n", "кавычка в начале поля 2 не закрыта"},
        {Attempt{.title = "Тела\r\nвращения"}.Line(), "кавычка в начале поля 6 не закрыта"},
        {std::string(kJournalLineLimit + 1, 'x') + "\r\n", "строка длиннее 64 КиБ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto lines = static_cast<std::size_t>(std::count(c.line.begin(), c.line.end(), '\n'));
        const JournalReading reading = Read(JournalStart() + c.line + Attempt{}.Line() + Attempt{}.Line());
        ASSERT_GE(reading.skipped.size(), 1u);
        EXPECT_EQ(reading.skipped[0].line, 2);
        EXPECT_NE(reading.skipped[0].reason.find(c.reason), std::string::npos) << reading.skipped[0].reason;
        EXPECT_EQ(reading.skipped.size(), lines) << "each physical line named once";
        ASSERT_EQ(reading.records.size(), 2u) << "every later line is read";
        EXPECT_EQ(reading.records[0].pupil, "Иванов Иван");
        EXPECT_EQ(reading.records[1].line, static_cast<int>(lines) + 3);
    }
}

TEST(JournalRead, AFinishedTestWithoutAMarkIsSkipped) {
    std::string line = Attempt{}.Line();
    line.replace(line.find(";3;95;"), 6, ";;95;");
    const JournalReading reading = Read(line);
    ASSERT_EQ(reading.skipped.size(), 1u);
    EXPECT_EQ(reading.skipped[0].reason, "у завершённого теста нет оценки");
}

// A crash or a full disk leaves the last line cut short: it is skipped and named. A whole
// record that only lost its line end (an editor saved the file so) is read.
TEST(JournalRead, ALastLineCutShortIsSkippedAndAWholeOneIsRead) {
    const std::string whole = JournalStart() + Attempt{}.Line() + Attempt{}.Line();
    const std::string second = Attempt{.id = "0a1b2c3d-00000000beef"}.Line();
    std::string quoted = Attempt{}.Line();
    quoted.replace(quoted.find("Иванов"), 0, "\"");  // the name's quote never closed
    const auto without = [](const std::string& line, std::size_t bytes) { return line.substr(0, line.size() - bytes); };
    const struct {
        const char* what;
        std::string tail;
        bool taken;
    } cases[] = {
        {"cut in the middle", Attempt{}.Line().substr(0, 40), false},
        {"cut in the version", without(Attempt{}.Line(), 3), false},
        {"cut in the id", without(second, 3), false},
        {"a quote never closed, no line end", without(quoted, 2), false},
        {"the file's end allocated, never written", std::string(300, '\0'), false},
        {"no CR LF, first version", without(Attempt{}.Line(), 2), true},
        {"CR written, LF not", without(Attempt{}.Line(), 1), true},
        {"no CR LF, second version", without(second, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JournalReading reading = Read(whole + c.tail);
        EXPECT_EQ(reading.records.size(), c.taken ? 3u : 2u);
        ASSERT_EQ(reading.skipped.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(reading.skipped[0].line, 4);
            EXPECT_NE(reading.skipped[0].reason.find("оборвана"), std::string::npos);
        }
    }
}

TEST(JournalRead, LineEndsAndHeadersAsOtherProgramsLeaveThem) {
    std::string lfOnly = Attempt{}.Line();
    lfOnly.erase(lfOnly.size() - 2, 1);
    const struct {
        std::string bytes;
        std::size_t records;
    } cases[] = {
        {"", 0},
        {JournalStart(), 0},
        {lfOnly + lfOnly, 2},                                              // saved with LF line ends
        {Attempt{}.Line() + "\r\n" + Attempt{}.Line(), 2},                 // an empty line between
        {JournalStart() + Attempt{}.Line() + JournalStart() + Attempt{}.Line(), 2},  // two files pasted together
    };
    for (const auto& c : cases) {
        const JournalReading reading = Read(c.bytes);
        EXPECT_EQ(reading.records.size(), c.records) << c.bytes;
        EXPECT_TRUE(reading.skipped.empty()) << c.bytes << reading.skipped[0].reason;
    }
}

// A file a spreadsheet program saved back on a Russian Windows: Windows-1251 without the mark,
// CR LF or LF; the program may append its UTF-8 lines to it afterwards. Every record is read, as
// the program wrote it, and the file is named as one saved so.
TEST(JournalRead, AFileSavedBackInWindows1251) {
    const Attempt attempt{.className = "10 «А»", .pupil = "Ёлкина Юля", .id = "0a1b2c3d-00000000beef"};
    const std::string header = W(JournalStart().substr(3));
    const std::string line = W(attempt.Line());
    std::string lf = header + line;
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    const Attempt later{.pupil = "Петров Пётр", .id = "0a1b2c3d-00000000bef0"};
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> pupils;
        bool windows1251;
    } cases[] = {
        {"CR LF", header + line, {"Ёлкина Юля"}, true},
        {"LF", lf, {"Ёлкина Юля"}, true},
        {"the program's line after it", header + line + later.Line(), {"Ёлкина Юля", "Петров Пётр"}, true},
        {"the program's own file", JournalStart() + attempt.Line(), {"Ёлкина Юля"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JournalReading reading = Read(c.bytes);
        EXPECT_TRUE(reading.skipped.empty()) << reading.skipped.at(0).reason;
        std::vector<std::string> pupils;
        for (const JournalRecord& r : reading.records) pupils.push_back(r.pupil);
        EXPECT_EQ(pupils, c.pupils);
        ASSERT_EQ(reading.windows1251.size(), 1u);
        EXPECT_EQ(reading.windows1251[0], c.windows1251);
        ASSERT_FALSE(reading.records.empty());
        EXPECT_EQ(reading.records[0].className, "10 «А»");
        EXPECT_EQ(reading.records[0].testTitle, "Многогранники");
        EXPECT_EQ(reading.records[0].id, "0a1b2c3d-00000000beef");
    }
}

TEST(JournalRead, TimesWithTheirOffsetsAreOneScale) {
    std::int64_t moscow = 0, utc = 0, west = 0, epoch = 1;
    ASSERT_TRUE(ParseJournalTime("2026-12-21T10:05:31+03:00", moscow));
    ASSERT_TRUE(ParseJournalTime("2026-12-21T07:05:31Z", utc));
    ASSERT_TRUE(ParseJournalTime("2026-12-20T23:35:31-07:30", west));
    ASSERT_TRUE(ParseJournalTime("1970-01-01T00:00:00+00:00", epoch));
    EXPECT_EQ(moscow, utc);
    EXPECT_EQ(west, utc);
    EXPECT_EQ(epoch, 0);
    std::int64_t leap = 0, march = 0;
    ASSERT_TRUE(ParseJournalTime("2028-02-29T00:00:00Z", leap));
    ASSERT_TRUE(ParseJournalTime("2028-03-01T00:00:00Z", march));
    EXPECT_EQ(march - leap, 86400);
    std::int64_t any = 0;
    for (const char* bad : {"2026-12-21T10:05:31", "2026-13-01T10:05:31Z", "2027-02-29T10:05:31Z",
                            "2026-12-21 10:05:31+03:00", "2026-12-21T24:00:00Z", "2026-12-21T10:05:31+3:00",
                            "2026-12-21T10:05:31+03:00 "})
        EXPECT_FALSE(ParseJournalTime(bad, any)) << bad;
    EXPECT_TRUE(IsJournalDate("2026-12-01"));
    for (const char* bad : {"2026-12-1", "2026-11-31", "01.12.2026", "2026-12-01T00:00"})
        EXPECT_FALSE(IsJournalDate(bad)) << bad;
}

TEST(JournalRead, EveryCsvFileOfTheFolderInTheOrderOfTheirNames) {
    TempFolder folder;
    folder.Write("pc2.csv", JournalStart() + Attempt{.machine = "pc2"}.Line());
    folder.Write("PC1.CSV", JournalStart() + Attempt{.machine = "PC1"}.Line());
    folder.Write("notes.txt", Attempt{.machine = "notes"}.Line());
    std::filesystem::create_directory(folder.Path() / "old.csv");
    JournalReading reading;
    std::string error;
    ASSERT_TRUE(ReadJournalFolder(folder.Path().string(), reading, error)) << error;
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[0].machine, "PC1");
    EXPECT_EQ(reading.records[1].machine, "pc2");
    EXPECT_EQ(reading.files[static_cast<std::size_t>(reading.records[1].file)], (folder.Path() / "pc2.csv").string());
    ASSERT_EQ(reading.skipped.size(), 1u);
    EXPECT_EQ(reading.files[static_cast<std::size_t>(reading.skipped[0].file)], (folder.Path() / "old.csv").string());
    EXPECT_EQ(reading.skipped[0].reason, "не обычный файл");

    JournalReading none;
    EXPECT_FALSE(ReadJournalFolder((folder.Path() / "missing").string(), none, error));
    EXPECT_EQ(error, "папки нет");
    EXPECT_FALSE(ReadJournalFolder((folder.Path() / "pc2.csv").string(), none, error));
    EXPECT_EQ(error, "это не папка");
}

}  // namespace
