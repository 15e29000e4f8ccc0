// The teacher's report of a class journal: per pupil and test the attempts, the last and the
// best mark; per test question how many answered it wrong and the wrong option chosen most;
// the class's marks counted 5/4/3/2. Made in one pass over the records as they are read (hash
// tables a pupil and a question), so its time grows with the journal's size and no faster, and
// its memory only with the pupils and questions, not with the records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "journal/journal_read.h"

inline constexpr int kJournalTestCount = 2;  // 1 polyhedra, 2 solids of revolution

// Which records go into the report.
struct ReportFilter {
    bool byClass = false;
    std::string className;  // with byClass: the records of this class only
    std::string since;      // YYYY-MM-DD: records of that local date or later; empty: all
};

struct PupilResult {
    std::string className;
    std::string pupil;
    int test = 0;
    int attempts = 0;      // records, finished or not
    int unfinished = 0;    // of them left early
    int lastMark = 0;      // mark of the latest finished attempt; 0 when none was finished
    std::string lastTime;  // its date and time as written
    int bestMark = 0;      // best mark of the finished attempts; 0 when none
};

struct QuestionResult {
    int test = 0;
    int number = 0;     // as numbered in the test file
    int asked = 0;      // times it was asked
    int answered = 0;   // of them answered (not left unanswered)
    int wrong = 0;      // of them answered wrong
    int commonWrongOption = 0;  // the wrong option chosen most (the lowest of a tie); 0 when none
    int commonWrongCount = 0;   // times it was chosen
    // Wrong answers per 100 answers, to the nearest whole; 0 for a question never answered.
    int WrongPercent() const { return answered == 0 ? 0 : (wrong * 200 + answered) / (2 * answered); }
};

struct TestMarks {
    std::string title;                 // the test's title, as the latest record wrote it
    std::array<int, 6> pupilsByMark{};  // [2..5]: pupils whose last mark it is
    int pupilsUnfinished = 0;          // pupils who finished no attempt
};

struct ClassReport {
    int recordsRead = 0;    // records in the files
    int recordsTaken = 0;   // of them that pass the filter
    std::vector<PupilResult> pupils;        // by test, then by name, then by class
    std::vector<QuestionResult> questions;  // by test, the most often wrong first, then by number;
                                            // those never answered last
    std::array<TestMarks, kJournalTestCount + 1> tests;  // [1..2]
    std::string firstTime, lastTime;        // the earliest and the latest record taken, as written
};

// The report as it is made, record by record: AddToReport for each record read, FinishReport
// once at the end.
struct ReportTally {
    struct Pupil {
        PupilResult result;
        std::int64_t lastInstant = 0;
        bool hasLast = false;
    };
    struct Question {
        QuestionResult result;
        std::array<int, 6> wrongByOption{};  // [1..5]
    };
    ReportFilter filter;
    ClassReport report;
    // The pupil's key: class, name and test, kept apart by NUL bytes, which a field never holds.
    std::unordered_map<std::string, Pupil> pupils;
    std::unordered_map<long long, Question> questions;  // by test << 32 | number
    std::array<std::int64_t, kJournalTestCount + 1> titleInstant{};
    std::int64_t firstInstant = 0, lastInstant = 0;
};

void AddToReport(ReportTally& tally, const JournalRecord& record);
ClassReport FinishReport(ReportTally& tally);

// The report of the records a reading collected.
ClassReport MakeReport(const JournalReading& reading, const ReportFilter& filter);
