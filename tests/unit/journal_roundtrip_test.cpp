// The program's journal line read back by the teacher's report: every column the writer puts
// down comes back as the report reads it, quoting and all, and the writer's header is taken
// for the header.
#include <gtest/gtest.h>

#include "journal/journal_read.h"
#include "journal/journal_record.h"

namespace {

AskedQuestion Asked(std::uint32_t number, std::uint8_t chosen, std::uint8_t right) {
    AskedQuestion q;
    q.fileNumber = number;
    q.chosen = chosen;
    q.right = right;
    q.correct = chosen != 0 && chosen == right;
    return q;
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
    record.asked = {Asked(17, 3, 3), Asked(4, 1, 2), Asked(9, 0, 5)};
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

// A finished run: its mark comes back as the results window showed it.
TEST(JournalRoundTrip, AFinishedRunsMarkAndPercent) {
    RunRecord record;
    record.pupil = "Иванов Иван";
    record.finished = true;
    record.id = RecordId("0a1b2c3d", 7);
    for (std::uint32_t n = 1; n <= 10; ++n) record.asked.push_back(Asked(n, n <= 9 ? 1 : 2, 1));
    JournalReading reading;
    ReadJournalBytes(JournalLine(record), "pc.csv", reading);
    ASSERT_EQ(reading.records.size(), 1u) << (reading.skipped.empty() ? "" : reading.skipped[0].reason);
    EXPECT_EQ(reading.records[0].right, 9);
    EXPECT_EQ(reading.records[0].percent, 90);
    EXPECT_EQ(reading.records[0].mark, 4);
}

}  // namespace
