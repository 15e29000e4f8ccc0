// The journal as the program writes it, read by the teacher's report: the program's line comes
// back column by column as the report reads it, quoting and all, with the writer's header taken
// for the header; every record the program's append put in a file comes back with its fields,
// nothing skipped, a run left early among them; a last line cut short (a write stopped by a
// crash) is the only one skipped; and a file saved by an editor without its last line end loses
// nothing to the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "common/temp_folder.h"
#include "journal/journal_read.h"
#include "journal/journal_record.h"
#include "platform/journal_file.h"
#include "quiz/quiz_score.h"

namespace {

constexpr std::string_view kInstallation = "0a1b2c3d";

AskedQuestion Asked(std::uint32_t number, std::uint8_t chosen, std::uint8_t right) {
    AskedQuestion q;
    q.fileNumber = number;
    q.chosen = chosen;
    q.right = right;
    q.correct = chosen != 0 && chosen == right;
    return q;
}

RunRecord ARun(const std::string& pupil, bool finished, int right) {
    RunRecord r;
    r.id = RecordId(kInstallation, static_cast<unsigned long long>(right) << 8 | finished);
    r.time = {2026, 12, 21, 10, 5, right, 180};
    r.machine = "pc-07";
    r.className = "10 «А»; профиль";
    r.pupil = pupil;
    r.test = 1;
    r.testTitle = "Многогранники";
    r.finished = finished;
    std::vector<AskedQuestion> questions;
    for (std::uint32_t i = 1; i <= 10; ++i) {
        AskedQuestion q;
        q.fileNumber = i * 3;
        q.right = 2;
        q.chosen = static_cast<std::uint8_t>(!finished && i > 5 ? 0 : (static_cast<int>(i) <= right ? 2 : 4));
        q.correct = q.chosen == 2;
        questions.push_back(q);
    }
    ScoreIntoRecord(r, questions, MarkBounds{});
    r.seconds = 100 + right;
    r.version = "1.0";
    return r;
}

TEST(JournalRoundTrip, TheProgramsLineComesBackFieldByField) {
    RunRecord record;
    record.time = {2026, 12, 21, 10, 5, 31, 180};
    record.machine = "КАБИНЕТ-12";
    record.className = "10 \"А\"; профильный";
    record.pupil = "Петрова Аня";
    record.test = 2;
    record.testTitle = "Тела вращения";
    record.finished = false;
    ScoreIntoRecord(record, std::vector<AskedQuestion>{Asked(17, 3, 3), Asked(4, 1, 2), Asked(9, 0, 5)}, MarkBounds{});
    record.seconds = 340;
    record.version = "1.0";
    record.id = RecordId("0a1b2c3d", 0x0123456789ab);

    JournalReading reading;
    ReadJournalBytes(std::string(kUtf8Mark) + JournalHeader() + JournalLine(record), "pc.csv", reading);
    ASSERT_TRUE(reading.skipped.empty()) << reading.skipped[0].reason;
    ASSERT_EQ(reading.records.size(), 1u);
    const JournalRecord& r = reading.records[0];
    EXPECT_EQ(r.dateTime, "2026-12-21T10:05:31+03:00");
    EXPECT_EQ(r.machine, "КАБИНЕТ-12");
    EXPECT_EQ(r.className, "10 \"А\"; профильный");
    EXPECT_EQ(r.pupil, "Петрова Аня");
    EXPECT_EQ(r.test, 2);
    EXPECT_EQ(r.testTitle, "Тела вращения");
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.questions, (std::vector<int>{17, 4, 9}));
    EXPECT_EQ(r.answers, (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(r.verdicts, "+--");
    EXPECT_EQ(r.right, 1);
    EXPECT_EQ(r.wrong, 1);
    EXPECT_EQ(r.mark, 0);
    EXPECT_EQ(r.seconds, 340);
    EXPECT_EQ(r.version, "1.0");
    EXPECT_EQ(r.id, "0a1b2c3d-0123456789ab");
}

// A finished run: its mark comes back as the results window showed it, by the bounds of the
// desk it was taken at; the report reads the mark and works out none of its own.
TEST(JournalRoundTrip, AFinishedRunsMarkAndPercent) {
    const struct {
        const char* what;
        MarkBounds marks;
        int mark;
    } cases[] = {
        {"the program's bounds", {}, 4},
        {"a teacher's 5 from 90", {90, 70, 60}, 5},
        {"a teacher's 5 from 95 and 4 from 91", {95, 91, 60}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunRecord record;
        record.pupil = "Иванов Иван";
        record.finished = true;
        record.id = RecordId("0a1b2c3d", 7);
        std::vector<AskedQuestion> asked;
        for (std::uint32_t n = 1; n <= 10; ++n) asked.push_back(Asked(n, n <= 9 ? 1 : 2, 1));
        ScoreIntoRecord(record, asked, c.marks);
        JournalReading reading;
        ReadJournalBytes(JournalLine(record), "pc.csv", reading);
        ASSERT_EQ(reading.records.size(), 1u) << (reading.skipped.empty() ? "" : reading.skipped[0].reason);
        EXPECT_EQ(reading.records[0].right, 9);
        EXPECT_EQ(reading.records[0].percent, 90);
        EXPECT_EQ(reading.records[0].mark, c.mark);
    }
}

TEST(JournalRoundTrip, TheReportReadsEveryRecordTheProgramWrites) {
    TempFolder folder;
    const std::vector<RunRecord> runs = {ARun("Иванова Мария", true, 9), ARun("Пётр \"Пит\" Ёлкин", false, 3),
                                         ARun("Jones Ann", true, 5)};
    for (const RunRecord& run : runs)
        ASSERT_EQ(AppendJournal(folder.Path().string(), JournalFileName(run.machine, kInstallation), JournalHeader(),
                                JournalLine(run)),
                  JournalWritten);
    JournalReading reading;
    std::string error;
    ASSERT_TRUE(ReadJournalFolder(folder.Path().string(), reading, error)) << error;
    EXPECT_TRUE(reading.skipped.empty()) << reading.skipped.front().reason;
    ASSERT_EQ(reading.records.size(), runs.size());
    const struct {
        int right, wrong, percent, mark;
        std::vector<int> answers;
    } expected[] = {
        {9, 1, 90, 4, {2, 2, 2, 2, 2, 2, 2, 2, 2, 4}},
        {3, 2, 30, 0, {2, 2, 2, 4, 4, 0, 0, 0, 0, 0}},
        {5, 5, 50, 3, {2, 2, 2, 2, 2, 4, 4, 4, 4, 4}},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].pupil);
        const JournalRecord& got = reading.records[i];
        EXPECT_EQ(got.dateTime, IsoTime(runs[i].time));
        EXPECT_EQ(got.machine, "pc-07");
        EXPECT_EQ(got.className, "10 «А»; профиль");
        EXPECT_EQ(got.pupil, runs[i].pupil);
        EXPECT_EQ(got.test, 1);
        EXPECT_EQ(got.testTitle, "Многогранники");
        EXPECT_EQ(got.finished, runs[i].finished);
        EXPECT_EQ(got.questions, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
        EXPECT_EQ(got.answers, expected[i].answers);
        EXPECT_EQ(got.right, expected[i].right);
        EXPECT_EQ(got.wrong, expected[i].wrong);
        EXPECT_EQ(got.percent, expected[i].percent);
        EXPECT_EQ(got.mark, expected[i].mark);
        EXPECT_EQ(got.seconds, runs[i].seconds);
        EXPECT_EQ(got.version, "1.0");
        EXPECT_EQ(got.id, runs[i].id);
    }

    // A record cut short after the others: skipped and named, the others kept.
    const std::string line = JournalLine(ARun("Сидоров Олег", true, 7));
    folder.Write("pc-08.csv", std::string(kUtf8Mark) + JournalHeader() + line + line.substr(0, line.size() / 2));
    JournalReading again;
    ASSERT_TRUE(ReadJournalFolder(folder.Path().string(), again, error)) << error;
    EXPECT_EQ(again.records.size(), runs.size() + 1);
    EXPECT_EQ(again.skipped.size(), 1u);
}

// The teacher opened the file in an editor and saved it without its last line end: the next
// run's record starts on a line of its own, and the report reads both whole.
TEST(JournalRoundTrip, AFileSavedWithoutItsLastLineEndGluesNothingOn) {
    TempFolder folder;
    const std::string first = JournalLine(ARun("Иванова Мария", true, 9));
    const std::string file = JournalFileName("pc-07", kInstallation);
    folder.Write(file, std::string(kUtf8Mark) + JournalHeader() + first.substr(0, first.size() - 2));
    ASSERT_EQ(AppendJournal(folder.Path().string(), file, JournalHeader(), JournalLine(ARun("Jones Ann", true, 5))),
              JournalWritten);
    JournalReading reading;
    std::string error;
    ASSERT_TRUE(ReadJournalFolder(folder.Path().string(), reading, error)) << error;
    EXPECT_TRUE(reading.skipped.empty()) << reading.skipped.front().reason;
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[0].pupil, "Иванова Мария");
    EXPECT_EQ(reading.records[1].pupil, "Jones Ann");
}

}  // namespace
