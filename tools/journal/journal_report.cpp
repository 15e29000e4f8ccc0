// The teacher's report made from the records as they are read: each record fills a table a pupil
// and test, a table a question and a table a test; at the end the tables are sorted for reading.
#include "tools/journal/journal_report.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "journal/name_fold.h"

namespace {

// The answers of one record put into its pupil's grid: an answer given beats none, and of two
// given the later record's; of two records of one moment the one read later.
void TakeAnswers(ReportTally::Pupil& pupil, const JournalRecord& r) {
    // Questions, answers and verdicts are read by one index, so a record must hold as many answers
    // and verdicts as questions.
    for (std::size_t i = 0; i < r.questions.size(); ++i) {
        const int number = r.questions[i];
        // An answer of 0 means none was given, and is not right whatever its verdict.
        const GridAnswer answer{r.answers[i], r.answers[i] != 0 && r.verdicts[i] == '+'};
        auto [at, added] = pupil.result.answers.try_emplace(number, answer);
        std::int64_t& instant = pupil.answerInstant[number];
        if (added) {
            instant = r.instant;
            continue;
        }
        const bool given = answer.chosen != 0, hadOne = at->second.chosen != 0;
        // For one question: the record of instant 100 chose 3, that of 200 chose nothing, so 3
        // stays with instant 100; a record of 150 read after them, choosing 4, then replaces it.
        if ((given && !hadOne) || (given == hadOne && r.instant >= instant)) {
            at->second = answer;
            instant = r.instant;
        }
    }
}

void TakeRecord(ReportTally::Pupil& pupil, const JournalRecord& r) {
    PupilResult& p = pupil.result;
    // Records may come out of time order, so the name follows the latest instant, not the last one
    // read. The first record is taken whatever nameInstant holds.
    if (p.attempts == 0 || r.instant >= pupil.nameInstant) {
        p.className = r.className;
        p.pupil = r.pupil;
        pupil.nameInstant = r.instant;
    }
    ++p.attempts;
    AttemptResult attempt{{}, r.machine, r.finished, static_cast<int>(r.questions.size()), r.right, r.percent,
                          r.mark, r.seconds};
    // Copies no more than the array holds and adds no closing zero; a shorter time leaves the rest
    // zero from the initialisation above.
    r.dateTime.copy(attempt.minute.data(), attempt.minute.size());
    p.history.push_back(std::move(attempt));
    // Kept index for index with the history, which SortHistory relies on; the two must grow
    // together.
    pupil.historyInstant.push_back(r.instant);
    if (!r.finished) {
        ++p.unfinished;
    } else {
        // Only finished records reach the marks. A pupil without one keeps the last mark at 0,
        // which CountPupil reads as unfinished.
        p.bestMark = std::max(p.bestMark, r.mark);
        // Of two records of one moment the one read later is the later one.
        if (!pupil.hasLast || r.instant >= pupil.lastInstant) {
            pupil.hasLast = true;
            pupil.lastInstant = r.instant;
            p.lastMark = r.mark;
            p.lastTime = r.dateTime;
            p.lastPercent = r.percent;
            p.lastSeconds = r.seconds;
        }
    }
    // Unfinished records give their answers to the grid too.
    TakeAnswers(pupil, r);
}

// Sorts indices, as the instants lie in a vector of their own, which is left in its old order; a
// second run on the same pupil would therefore scramble the history.
void SortHistory(ReportTally::Pupil& pupil) {
    std::vector<std::size_t> order(pupil.result.history.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Instants 300, 100, 200 give the order 1, 2, 0. Being stable, the sort leaves records of one
    // moment as they were read.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pupil.historyInstant[a] < pupil.historyInstant[b]; });
    std::vector<AttemptResult> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move(pupil.result.history[i]));
    pupil.result.history = std::move(sorted);
}

// A pupil's last mark, percent and time counted into the test and into the pupil's class.
void CountPupil(ReportTally::Test& test, const ReportTally::Pupil& pupil) {
    const PupilResult& p = pupil.result;
    ReportTally::Class& c = test.classes[pupil.classKey];
    // The increment counts the pupil and also tells whether the class is new, in which case its
    // name is taken whatever the instant.
    if (c.marks.pupils++ == 0 || pupil.nameInstant >= c.nameInstant) {
        c.marks.className = p.className;
        c.nameInstant = pupil.nameInstant;
    }
    // Returning here keeps a pupil with nothing finished out of the class's mean percent and the
    // test's median time.
    if (p.lastMark == 0) {
        ++test.report.pupilsUnfinished;
        ++c.marks.pupilsUnfinished;
        return;
    }
    ++test.report.pupilsByMark[static_cast<std::size_t>(p.lastMark)];
    ++c.marks.pupilsByMark[static_cast<std::size_t>(p.lastMark)];
    c.percentSum += p.lastPercent;
    ++c.percentCount;
    test.seconds.push_back(p.lastSeconds);
}

// Sorts the caller's values in place. Of an even number it takes the mean of the middle two with
// halves up: 130 and 135 give 133. The sum is made in long long so that it cannot overflow an int.
int Median(std::vector<int>& values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return static_cast<int>((static_cast<long long>(values[middle - 1]) + values[middle] + 1) / 2);
}

// Needs CountPupil to have run for every pupil first, as that fills the times and the class sums
// used here. The mean percent is rounded to the nearest whole: a sum of 215 over 3 pupils gives
// 433 / 6, 72.
void FinishTest(ReportTally::Test& state, const std::unordered_map<long long, ReportTally::Question>& questions) {
    TestReport& t = state.report;
    t.medianSeconds = Median(state.seconds);
    for (auto& [key, c] : state.classes) {
        if (c.percentCount > 0)
            c.marks.meanPercent = static_cast<int>((2 * c.percentSum + c.percentCount) / (2LL * c.percentCount));
        t.classes.push_back(std::move(c.marks));
    }
    for (const auto& [key, q] : questions)
        if (q.result.test == t.test) t.asked.push_back(q.result.number);
    // The questions come from an unordered map, so their numbers arrive in no set order.
    std::sort(t.asked.begin(), t.asked.end());
}

}  // namespace

// Dates written year first compare as text in calendar order, and both bounds are inclusive; an
// empty bound sets no limit. The class has a flag of its own, so an empty class name can be asked
// for.
bool ReportTakes(const JournalRecord& r, const ReportFilter& filter) {
    if (filter.byClass && FoldedName(r.className) != FoldedName(filter.className)) return false;
    // The local date of the record: the first ten characters of its time.
    if (!filter.since.empty() && r.dateTime.compare(0, 10, filter.since) < 0) return false;
    return filter.until.empty() || r.dateTime.compare(0, 10, filter.until) <= 0;
}

void AddToReport(ReportTally& tally, const JournalRecord& r) {
    ClassReport& report = tally.report;
    // Counted before the filter, so that the records read can differ from those taken.
    ++report.recordsRead;
    if (!ReportTakes(r, tally.filter)) return;
    if (report.recordsTaken++ == 0 || r.instant < tally.firstInstant) {
        tally.firstInstant = r.instant;
        report.firstTime = r.dateTime;
    }
    // The count was raised just above, so the first record taken is seen here as 1. The two blocks
    // must stay in this order.
    if (report.recordsTaken == 1 || r.instant >= tally.lastInstant) {
        tally.lastInstant = r.instant;
        report.lastTime = r.dateTime;
    }
    auto [testAt, newTest] = tally.tests.try_emplace(r.test);
    ReportTally::Test& test = testAt->second;
    if (newTest || r.instant >= test.titleInstant) {
        test.report.test = r.test;
        test.report.title = r.testTitle;
        test.titleInstant = r.instant;
    }

    std::string classKey = FoldedName(r.className), nameKey = FoldedName(r.pupil);
    // The zero characters keep the parts apart: without them class "5А" with "Б" and class "5"
    // with "АБ" would share a key. The test is part of it, so a pupil has one entry a test.
    std::string key = classKey;
    key += '\0';
    key += nameKey;
    key += '\0';
    key += std::to_string(r.test);
    ReportTally::Pupil& pupil = tally.pupils[key];
    // No attempts yet means the entry is new. This must come before TakeRecord, which raises the
    // count.
    if (pupil.result.attempts == 0) {
        pupil.result.test = r.test;
        pupil.classKey = std::move(classKey);
        pupil.nameKey = std::move(nameKey);
    }
    TakeRecord(pupil, r);

    for (std::size_t i = 0; i < r.questions.size(); ++i) {
        // The test goes in the upper 32 bits and the question in the lower, so question 7 of two
        // tests is counted separately.
        ReportTally::Question& q = tally.questions[static_cast<long long>(r.test) << 32 | r.questions[i]];
        q.result.test = r.test;
        q.result.number = r.questions[i];
        ++q.result.asked;
        if (r.answers[i] == 0) continue;
        ++q.result.answered;
        if (r.verdicts[i] == '-') {
            ++q.result.wrong;
            // The chosen option is used directly as an index, so it must lie within the array.
            ++q.wrongByOption[static_cast<std::size_t>(r.answers[i])];
        }
    }
}

// Moves the results out of the tally, so it can be called once, after the last record.
ClassReport FinishReport(ReportTally& tally) {
    ClassReport& report = tally.report;
    std::vector<ReportTally::Pupil*> ordered;
    ordered.reserve(tally.pupils.size());
    for (auto& [key, state] : tally.pupils) {
        SortHistory(state);
        CountPupil(tally.tests[state.result.test], state);
        ordered.push_back(&state);
    }
    // Pointers are sorted, and the results moved out only afterwards, since the comparison still
    // reads them.
    std::sort(ordered.begin(), ordered.end(), [](const ReportTally::Pupil* a, const ReportTally::Pupil* b) {
        return std::tie(a->result.test, a->nameKey, a->classKey) < std::tie(b->result.test, b->nameKey, b->classKey);
    });
    for (ReportTally::Pupil* state : ordered) report.pupils.push_back(std::move(state->result));

    for (auto& [number, state] : tally.tests) {
        FinishTest(state, tally.questions);
        report.tests.push_back(std::move(state.report));
    }

    for (auto& [key, state] : tally.questions) {
        for (int option = 1; option <= 5; ++option) {
            // The strict comparison leaves the lower option when two were chosen equally often.
            if (state.wrongByOption[static_cast<std::size_t>(option)] > state.result.commonWrongCount) {
                state.result.commonWrongCount = state.wrongByOption[static_cast<std::size_t>(option)];
                state.result.commonWrongOption = option;
            }
        }
        report.questions.push_back(state.result);
    }
    // Most often wrong first: wrong per answered compared without rounding (a/b > c/d as a*d > c*b).
    std::sort(report.questions.begin(), report.questions.end(), [](const QuestionResult& a, const QuestionResult& b) {
        if (a.test != b.test) return a.test < b.test;
        // Too few answers say little of a topic: after the ranked ones; none at all, last.
        if (a.Ranked() != b.Ranked()) return a.Ranked();
        if ((a.answered == 0) != (b.answered == 0)) return b.answered == 0;
        // 3 wrong of 4 against 5 of 8 compares 24 with 20, so the first goes ahead. The products
        // are made in long long to hold large counts.
        const long long left = static_cast<long long>(a.wrong) * std::max(b.answered, 1);
        const long long right = static_cast<long long>(b.wrong) * std::max(a.answered, 1);
        if (left != right) return left > right;
        return a.number < b.number;
    });
    // `report` is a reference into the tally, so without the move the whole report would be
    // copied.
    return std::move(report);
}

ClassReport MakeReport(const JournalReading& reading, const ReportFilter& filter) {
    ReportTally tally;
    tally.filter = filter;
    for (const JournalRecord& record : reading.records) AddToReport(tally, record);
    return FinishReport(tally);
}
