// The class journal read from arbitrary bytes, and the teacher's report made from what was
// read: every record taken holds what its columns promise, a line cut short can only be the
// last one, and the report's counts agree with the records (every attempt in a pupil's
// history, a grid cell only for a question asked); the page it makes holds no markup that came
// from the journal, and the workbook's sheets hold every record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "journal/journal_read.h"
#include "tools/journal/journal_report.h"
#include "tools/journal/report_output.h"
#include "tools/journal/report_sheets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    JournalReading reading;
    ReadJournalBytes(bytes, "pc1.csv", reading);
    std::size_t lineEnds = 0;
    for (char c : bytes) lineEnds += c == '\n';
    FUZZ_CHECK(reading.records.size() + reading.skipped.size() <= lineEnds + 1);
    for (const JournalRecord& r : reading.records) {
        FUZZ_CHECK(r.file == 0 && r.line >= 1 && static_cast<std::size_t>(r.line) <= lineEnds + 1);
        FUZZ_CHECK(r.test == 1 || r.test == 2);
        FUZZ_CHECK(!r.pupil.empty());
        FUZZ_CHECK(r.answers.size() == r.questions.size() && r.verdicts.size() == r.questions.size());
        for (std::size_t i = 0; i < r.questions.size(); ++i) {
            FUZZ_CHECK(r.questions[i] >= 1);
            FUZZ_CHECK(r.answers[i] >= 0 && r.answers[i] <= 5);
            FUZZ_CHECK(r.verdicts[i] == '+' || r.verdicts[i] == '-');
        }
        FUZZ_CHECK(r.finished ? r.mark >= 2 && r.mark <= 5 : r.mark == 0);
        FUZZ_CHECK(r.percent >= 0 && r.percent <= 100);
    }
    for (std::size_t i = 0; i < reading.skipped.size(); ++i) {
        FUZZ_CHECK(reading.skipped[i].line >= 1);
        if (reading.skipped[i].reason.starts_with("последняя строка оборвана")) FUZZ_CHECK(i + 1 == reading.skipped.size());
    }

    const ClassReport report = MakeReport(reading, {});
    FUZZ_CHECK(report.recordsTaken == static_cast<int>(reading.records.size()));
    int attempts = 0;
    for (const PupilResult& p : report.pupils) {
        attempts += p.attempts;
        FUZZ_CHECK(p.unfinished <= p.attempts);
        FUZZ_CHECK(p.lastMark <= p.bestMark);
        FUZZ_CHECK((p.lastMark == 0) == (p.unfinished == p.attempts));
        FUZZ_CHECK(p.history.size() == static_cast<std::size_t>(p.attempts));
        const TestReport* test = report.Test(p.test);
        FUZZ_CHECK(test != nullptr);
        for (const auto& [number, answer] : p.answers) {
            FUZZ_CHECK(std::binary_search(test->asked.begin(), test->asked.end(), number));
            FUZZ_CHECK(answer.chosen >= 0 && answer.chosen <= 5 && (answer.chosen != 0 || !answer.right));
        }
    }
    FUZZ_CHECK(attempts == report.recordsTaken);
    for (const QuestionResult& q : report.questions) {
        FUZZ_CHECK(q.wrong <= q.answered && q.answered <= q.asked);
        FUZZ_CHECK(q.commonWrongCount <= q.wrong && (q.commonWrongOption == 0) == (q.wrong == 0));
        FUZZ_CHECK(q.WrongPercent() >= 0 && q.WrongPercent() <= 100);
    }

    ReportSources sources;
    sources.folder = "journal";
    sources.reading = &reading;
    FUZZ_CHECK(!ReportText(report, sources).empty());
    const std::string page = ReportHtml(report, sources);
    // The page's own tags are all there is: no byte of the journal opens one.
    FUZZ_CHECK(page.find("<script") == std::string::npos && page.find("<b>") == std::string::npos);
    const std::vector<Sheet> sheets = ReportSheets(report, sources);
    FUZZ_CHECK(sheets.size() == report.tests.size() + 1);
    std::size_t rows = 0;
    EachRow(sheets.back(), [&rows](const SheetRow& row) {
        FUZZ_CHECK(row.size() == kJournalColumnCount + 2);
        ++rows;
    });
    FUZZ_CHECK(rows == reading.records.size() + 1);
    return 0;
}
