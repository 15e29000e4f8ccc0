// The teacher's report made from the records read: one pass that fills a table a pupil and
// test and a table a question, then the two tables sorted for reading.
#include "tools/journal/journal_report.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

bool Passes(const JournalRecord& r, const ReportFilter& filter) {
    if (filter.byClass && r.className != filter.className) return false;
    // The local date of the record: the first ten characters of its time.
    return filter.since.empty() || r.dateTime.compare(0, 10, filter.since) >= 0;
}

}  // namespace

void AddToReport(ReportTally& tally, const JournalRecord& r) {
    ClassReport& report = tally.report;
    ++report.recordsRead;
    if (!Passes(r, tally.filter)) return;
    if (report.recordsTaken++ == 0 || r.instant < tally.firstInstant) {
        tally.firstInstant = r.instant;
        report.firstTime = r.dateTime;
    }
    if (report.recordsTaken == 1 || r.instant >= tally.lastInstant) {
        tally.lastInstant = r.instant;
        report.lastTime = r.dateTime;
    }
    TestMarks& test = report.tests[static_cast<std::size_t>(r.test)];
    if (test.title.empty() || r.instant >= tally.titleInstant[static_cast<std::size_t>(r.test)]) {
        test.title = r.testTitle;
        tally.titleInstant[static_cast<std::size_t>(r.test)] = r.instant;
    }

    std::string key = r.className;
    key += '\0';
    key += r.pupil;
    key += '\0';
    key += static_cast<char>('0' + r.test);
    ReportTally::Pupil& pupil = tally.pupils[key];
    if (pupil.result.attempts == 0) {
        pupil.result.className = r.className;
        pupil.result.pupil = r.pupil;
        pupil.result.test = r.test;
    }
    ++pupil.result.attempts;
    if (!r.finished) {
        ++pupil.result.unfinished;
    } else {
        pupil.result.bestMark = std::max(pupil.result.bestMark, r.mark);
        // Of two records of one moment the one read later is the later one.
        if (!pupil.hasLast || r.instant >= pupil.lastInstant) {
            pupil.hasLast = true;
            pupil.lastInstant = r.instant;
            pupil.result.lastMark = r.mark;
            pupil.result.lastTime = r.dateTime;
        }
    }

    for (std::size_t i = 0; i < r.questions.size(); ++i) {
        ReportTally::Question& q = tally.questions[static_cast<long long>(r.test) << 32 | r.questions[i]];
        q.result.test = r.test;
        q.result.number = r.questions[i];
        ++q.result.asked;
        if (r.answers[i] == 0) continue;
        ++q.result.answered;
        if (r.verdicts[i] == '-') {
            ++q.result.wrong;
            ++q.wrongByOption[static_cast<std::size_t>(r.answers[i])];
        }
    }
}

ClassReport FinishReport(ReportTally& tally) {
    ClassReport& report = tally.report;
    auto& pupils = tally.pupils;
    auto& questions = tally.questions;
    for (auto& [key, state] : pupils) {
        report.pupils.push_back(state.result);
        TestMarks& test = report.tests[static_cast<std::size_t>(state.result.test)];
        if (state.result.lastMark == 0)
            ++test.pupilsUnfinished;
        else
            ++test.pupilsByMark[static_cast<std::size_t>(state.result.lastMark)];
    }
    std::sort(report.pupils.begin(), report.pupils.end(), [](const PupilResult& a, const PupilResult& b) {
        return std::tie(a.test, a.pupil, a.className) < std::tie(b.test, b.pupil, b.className);
    });

    for (auto& [key, state] : questions) {
        for (int option = 1; option <= 5; ++option) {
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
        // A question nobody answered says nothing of its topic: after those that were answered.
        if ((a.answered == 0) != (b.answered == 0)) return b.answered == 0;
        const long long left = static_cast<long long>(a.wrong) * std::max(b.answered, 1);
        const long long right = static_cast<long long>(b.wrong) * std::max(a.answered, 1);
        if (left != right) return left > right;
        return a.number < b.number;
    });
    return std::move(report);
}

ClassReport MakeReport(const JournalReading& reading, const ReportFilter& filter) {
    ReportTally tally;
    tally.filter = filter;
    for (const JournalRecord& record : reading.records) AddToReport(tally, record);
    return FinishReport(tally);
}
