// The teacher's report as one HTML page: no script, no link to anything outside it, the two
// charts of each test (the class's marks, the questions' wrong shares) drawn as inline SVG,
// laid out for A4 when printed. Every text from a journal or a test file is escaped.
#include <string>

#include "tools/journal/report_html_parts.h"

namespace {

// The page grows as one string from top to bottom, so the order of the appends is the order on the
// page: head and style, a summary of the files read, the skipped lines, then a section for each
// test. Marks, medians and counts come ready from the ClassReport, while file names, encodings and
// skipped lines come from the reading in ReportSources. The selectors in kStyle must match the
// class names written into the markup, such as skipped, note and test.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 14mm 12mm; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10.5pt; color: #1a1a1a;
       max-width: 186mm; margin: 8mm auto; }
h1 { font-size: 17pt; margin: 0 0 2mm; }
h2 { font-size: 14pt; margin: 8mm 0 2mm; padding-bottom: 1mm; border-bottom: 0.6mm solid #3a5f8f; }
h3 { font-size: 11.5pt; margin: 5mm 0 1.5mm; }
p { margin: 1mm 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.25mm solid #a8a8a8; padding: 0.8mm 1.6mm; text-align: left; vertical-align: top; }
th { background: #e8edf4; font-weight: bold; }
td.number, td.time { text-align: right; white-space: nowrap; }
thead { display: table-header-group; }
tr, figure, .skipped, .keep { break-inside: avoid; }
h2, h3, figcaption { break-after: avoid; }
figure { margin: 2mm 0; }
figcaption { font-weight: bold; margin-bottom: 1mm; }
svg { display: block; max-width: 100%; height: auto; }
.skipped { color: #8a1c1c; }
.note { color: #555; }
section.test + section.test { break-before: page; }
table.pupils { font-size: 9.5pt; }
table.pupils th, table.pupils td { padding: 0.8mm 1.2mm; }
table.grid { width: auto; font-size: 9pt; margin-bottom: 2mm; }
table.grid th, table.grid td { padding: 0.5mm 0.8mm; text-align: center; min-width: 4.5mm; }
table.grid .name { text-align: left; min-width: 38mm; }
tr.key th { background: #f4f4f4; font-weight: normal; }
.right { background: #d7ecd9; color: #1b5e20; }
.wrong { background: #f6d5d9; color: #8a1c2c; font-weight: bold; }
.none { color: #777; }
td.absent { background: #eeeeee; }
table.history tbody { break-inside: avoid; }
)";

}  // namespace

// sources.reading is dereferenced without a check, so it must be set. It should be the reading the
// report was made from, or the file count and the record counts will not belong together.
std::string ReportHtml(const ClassReport& report, const ReportSources& sources) {
    const JournalReading& reading = *sources.reading;
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>Журнал класса: " +
                      Escape(sources.folder) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    out += "<h1>Журнал класса</h1>\n<p>Папка журнала: " + Escape(sources.folder) + "</p>\n";
    out += "<p>Файлов: " + std::to_string(reading.files.size()) + ", записей: " + std::to_string(report.recordsRead);
    const ReportFilter& filter = sources.filter;
    // Any one condition is enough to show how many of the records were taken, followed by the
    // conditions set: "записей: 120; в отчёте 34: класс «9А» с 2026-09-01".
    if (filter.byClass || !filter.since.empty() || !filter.until.empty()) {
        out += "; в отчёте " + std::to_string(report.recordsTaken) + ":";
        if (filter.byClass) out += " класс «" + Escape(filter.className) + "»";
        if (!filter.since.empty()) out += " с " + Escape(filter.since);
        if (!filter.until.empty()) out += " по " + Escape(filter.until);
    }
    // With no record taken there is no earliest or latest time to print.
    if (report.recordsTaken > 0)
        out += "; с " + Escape(ShortTime(report.firstTime)) + " по " + Escape(ShortTime(report.lastTime));
    out += ".</p>\n";
    // windows1251 runs parallel to files, so one index serves both.
    for (std::size_t file = 0; file < reading.files.size(); ++file)
        if (reading.windows1251[file])
            out += "<p>Файл сохранён в Excel (Windows-1251), прочитан в этой кодировке: " + Escape(reading.files[file]) + "</p>\n";
    if (!reading.skipped.empty()) {
        out += "<div class=\"skipped\"><p>Пропущено строк: " + std::to_string(reading.skipped.size()) + "</p>\n<ul>\n";
        for (const JournalSkip& skip : reading.skipped) {
            out += "<li>" + Escape(reading.files[static_cast<std::size_t>(skip.file)]);
            // A skip without a positive line number is listed by file and reason alone.
            if (skip.line > 0) out += ", строка " + std::to_string(skip.line);
            out += ": " + Escape(skip.reason) + "</li>\n";
        }
        out += "</ul></div>\n";
    }
    // report.tests is empty in this case, so the loop below adds nothing and the page still closes
    // properly.
    if (report.recordsTaken == 0) out += "<p>Записей для отчёта нет.</p>\n";
    for (const TestReport& test : report.tests) {
        out += "<section class=\"test\">\n<h2>" + Escape(TestHeading(test.test, test.title)) + "</h2>\n";
        out += "<figure>\n<figcaption>Оценки класса (последняя оценка каждого ученика)</figcaption>\n" +
               MarksChart(test) + "</figure>\n<p>";
        // Same order as the bars of the chart, 5 down to 2. pupilsByMark is indexed by the mark
        // itself, so [0] and [1] are not read. The first mark gets no comma before it: "«5» — 3,
        // «4» — 7, «3» — 2, «2» — 0".
        for (int mark = 5; mark >= 2; --mark)
            out += std::string(mark == 5 ? "" : ", ") + "«" + std::to_string(mark) + "» — " +
                   std::to_string(test.pupilsByMark[static_cast<std::size_t>(mark)]);
        // These pupils have no last mark and so are missing from the four counts above.
        if (test.pupilsUnfinished > 0)
            out += "; ни одной попытки не завершили: " + std::to_string(test.pupilsUnfinished);
        out += "</p>\n";
        // -1 stands for no finished attempt; 0 is a real median and is shown.
        if (test.medianSeconds >= 0)
            out += "<p>Время: медиана класса " + Duration(test.medianSeconds) +
                   " <span class=\"note\">(последняя завершённая попытка каждого ученика)</span></p>\n";
        AppendClasses(out, test);
        AppendPupils(out, report, test);
        // Fetched once, so the answer grid and the question list work from the same texts.
        const TestQuestions& texts = sources.Questions(test.test);
        AppendGrid(out, report, test, texts);
        AppendQuestions(out, report, texts, test.test);
        AppendHistory(out, report, test.test);
        out += "</section>\n";
    }
    return out + "</body>\n</html>\n";
}
