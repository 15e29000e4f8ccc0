// The teacher's report as one HTML page: no script, no link to anything outside it, the two
// charts of each test (the class's marks, the questions' wrong shares) drawn as inline SVG,
// laid out for A4 when printed. Every text from a journal or a test file is escaped.
#include <algorithm>
#include <string>

#include "tools/journal/report_output.h"

namespace {

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            // Control characters have no business in a page; a journal line could hold one.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) out += ' ';
            else out += c;
        }
    }
    return out;
}

std::string Shown(const ShownText& text) {
    std::string out;
    for (const ShownRun& run : text) {
        if (run.shift > 0) out += "<sup>" + Escape(run.utf8) + "</sup>";
        else if (run.shift < 0) out += "<sub>" + Escape(run.utf8) + "</sub>";
        else out += Escape(run.utf8);
    }
    return out;
}

std::string Mark(int mark) {
    return mark == 0 ? "—" : std::to_string(mark);
}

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
)";

// Bars of the counts of the marks 5, 4, 3, 2, each with its count above it.
std::string MarksChart(const TestMarks& marks) {
    constexpr int kWidth = 360, kHeight = 190, kBase = 160, kTop = 24, kBar = 56, kGap = 24, kLeft = 28;
    static constexpr std::array<const char*, 6> kColours{"", "", "#d32f2f", "#f39c12", "#7cb342", "#2e7d32"};
    int most = 1;
    for (int mark = 2; mark <= 5; ++mark) most = std::max(most, marks.pupilsByMark[static_cast<std::size_t>(mark)]);
    std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(kHeight) + "\" width=\"" + std::to_string(kWidth) +
                      "\" role=\"img\" font-family=\"Liberation Sans, Arial, sans-serif\">\n";
    svg += "<line x1=\"" + std::to_string(kLeft - 8) + "\" y1=\"" + std::to_string(kBase) + "\" x2=\"" +
           std::to_string(kWidth - 8) + "\" y2=\"" + std::to_string(kBase) + "\" stroke=\"#444\" stroke-width=\"1\"/>\n";
    int x = kLeft;
    for (int mark = 5; mark >= 2; --mark, x += kBar + kGap) {
        const int count = marks.pupilsByMark[static_cast<std::size_t>(mark)];
        const int height = count * (kBase - kTop) / most;
        const std::string cx = std::to_string(x + kBar / 2);
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(kBase - height) + "\" width=\"" +
               std::to_string(kBar) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
               kColours[static_cast<std::size_t>(mark)] + "\"/>\n";
        svg += "<text x=\"" + cx + "\" y=\"" + std::to_string(kBase - height - 5) +
               "\" text-anchor=\"middle\" font-size=\"15\">" + std::to_string(count) + "</text>\n";
        svg += "<text x=\"" + cx + "\" y=\"" + std::to_string(kBase + 20) +
               "\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">«" + std::to_string(mark) + "»</text>\n";
    }
    return svg + "</svg>\n";
}

// One bar a question, the most often wrong first: its share of wrong answers of 100 %.
std::string WrongChart(const ClassReport& report, int test) {
    constexpr int kWidth = 680, kRow = 18, kTop = 22, kLabel = 70, kScale = 520;
    int rows = 0;
    for (const QuestionResult& q : report.questions) rows += q.test == test;
    const int height = kTop + rows * kRow + 8;
    std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(height) + "\" width=\"" + std::to_string(kWidth) +
                      "\" role=\"img\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
    for (int percent = 0; percent <= 100; percent += 25) {
        const std::string gx = std::to_string(kLabel + percent * kScale / 100);
        svg += "<line x1=\"" + gx + "\" y1=\"" + std::to_string(kTop - 4) + "\" x2=\"" + gx + "\" y2=\"" +
               std::to_string(height - 6) + "\" stroke=\"#ccc\" stroke-width=\"1\"/>\n";
        svg += "<text x=\"" + gx + "\" y=\"" + std::to_string(kTop - 8) + "\" text-anchor=\"middle\" fill=\"#555\">" +
               std::to_string(percent) + " %</text>\n";
    }
    int y = kTop;
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        const int width = q.WrongPercent() * kScale / 100;
        svg += "<text x=\"" + std::to_string(kLabel - 8) + "\" y=\"" + std::to_string(y + kRow - 5) +
               "\" text-anchor=\"end\">№ " + std::to_string(q.number) + "</text>\n";
        svg += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" +
               std::to_string(width) + "\" height=\"" + std::to_string(kRow - 4) + "\" fill=\"#a93a4e\"/>\n";
        svg += "<text x=\"" + std::to_string(kLabel + width + 5) + "\" y=\"" + std::to_string(y + kRow - 5) + "\">" +
               (q.answered == 0 ? std::string("нет ответов") : std::to_string(q.WrongPercent()) + " %") + "</text>\n";
        y += kRow;
    }
    return svg + "</svg>\n";
}

void AppendPupils(std::string& out, const ClassReport& report, int test) {
    out += "<h3>Ученики</h3>\n<table>\n<thead><tr><th>Ученик</th><th>Класс</th><th>Попыток</th>"
           "<th>Не завершено</th><th>Последняя оценка</th><th>Когда</th><th>Лучшая оценка</th></tr></thead>\n<tbody>\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test) continue;
        out += "<tr><td>" + Escape(p.pupil) + "</td><td>" + Escape(p.className) + "</td><td class=\"number\">" +
               std::to_string(p.attempts) + "</td><td class=\"number\">" + std::to_string(p.unfinished) +
               "</td><td class=\"number\">" + Mark(p.lastMark) + "</td><td class=\"time\">" +
               (p.lastMark == 0 ? std::string() : Escape(ShortTime(p.lastTime))) + "</td><td class=\"number\">" +
               Mark(p.bestMark) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

void AppendQuestions(std::string& out, const ClassReport& report, const TestQuestions& texts, int test) {
    // The heading goes with its chart onto the next page rather than stay behind alone.
    out += "<div class=\"keep\">\n<h3>Вопросы</h3>\n<figure>\n<figcaption>Доля неверных ответов на каждый вопрос, "
           "сначала самые трудные</figcaption>\n" + WrongChart(report, test) + "</figure>\n</div>\n";
    if (!texts.error.empty())
        out += "<p class=\"note\">Тексты вопросов не прочитаны: " + Escape(texts.fileName) + ": " + Escape(texts.error) +
               "</p>\n";
    out += "<table>\n<thead><tr><th>№</th><th>Вопрос</th><th>Неверно</th><th>Чаще всего выбирали неверный "
           "вариант</th></tr></thead>\n<tbody>\n";
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        const QuestionTexts* question = texts.Find(q.number);
        out += "<tr><td class=\"number\">" + std::to_string(q.number) + "</td><td>" +
               (question != nullptr ? Shown(question->question)
                                    : std::string("<span class=\"note\">нет в файле теста</span>")) +
               "</td><td class=\"number\">";
        out += q.answered == 0 ? std::string("нет ответов")
                               : std::to_string(q.WrongPercent()) + " % (" + std::to_string(q.wrong) + " из " +
                                     std::to_string(q.answered) + ")";
        out += "</td><td>";
        if (q.commonWrongOption != 0) {
            out += std::to_string(q.commonWrongOption);
            if (question != nullptr)
                out += ". " + Shown(question->options[static_cast<std::size_t>(q.commonWrongOption - 1)]);
            out += " <span class=\"note\">(" + std::to_string(q.commonWrongCount) + ")</span>";
        }
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

}  // namespace

std::string ReportHtml(const ClassReport& report, const ReportSources& sources) {
    const JournalReading& reading = *sources.reading;
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>Журнал класса: " +
                      Escape(sources.folder) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    out += "<h1>Журнал класса</h1>\n<p>Папка журнала: " + Escape(sources.folder) + "</p>\n";
    out += "<p>Файлов: " + std::to_string(reading.files.size()) + ", записей: " + std::to_string(report.recordsRead);
    if (sources.filter.byClass || !sources.filter.since.empty()) {
        out += "; в отчёте " + std::to_string(report.recordsTaken) + ":";
        if (sources.filter.byClass) out += " класс «" + Escape(sources.filter.className) + "»";
        if (!sources.filter.since.empty()) out += " с " + Escape(sources.filter.since);
    }
    if (report.recordsTaken > 0)
        out += "; с " + Escape(ShortTime(report.firstTime)) + " по " + Escape(ShortTime(report.lastTime));
    out += ".</p>\n";
    if (!reading.skipped.empty()) {
        out += "<div class=\"skipped\"><p>Пропущено строк: " + std::to_string(reading.skipped.size()) + "</p>\n<ul>\n";
        for (const JournalSkip& skip : reading.skipped) {
            out += "<li>" + Escape(reading.files[static_cast<std::size_t>(skip.file)]);
            if (skip.line > 0) out += ", строка " + std::to_string(skip.line);
            out += ": " + Escape(skip.reason) + "</li>\n";
        }
        out += "</ul></div>\n";
    }
    if (report.recordsTaken == 0) out += "<p>Записей для отчёта нет.</p>\n";
    for (int test = 1; test <= kJournalTestCount; ++test) {
        const TestMarks& marks = report.tests[static_cast<std::size_t>(test)];
        bool any = false;
        for (const PupilResult& p : report.pupils) any = any || p.test == test;
        if (!any) continue;
        out += "<section class=\"test\">\n<h2>" + Escape(TestHeading(test, marks.title)) + "</h2>\n";
        out += "<figure>\n<figcaption>Оценки класса (последняя оценка каждого ученика)</figcaption>\n" +
               MarksChart(marks) + "</figure>\n<p>";
        for (int mark = 5; mark >= 2; --mark)
            out += std::string(mark == 5 ? "" : ", ") + "«" + std::to_string(mark) + "» — " +
                   std::to_string(marks.pupilsByMark[static_cast<std::size_t>(mark)]);
        if (marks.pupilsUnfinished > 0)
            out += "; ни одной попытки не завершили: " + std::to_string(marks.pupilsUnfinished);
        out += "</p>\n";
        AppendPupils(out, report, test);
        AppendQuestions(out, report, sources.tests[static_cast<std::size_t>(test)], test);
        out += "</section>\n";
    }
    return out + "</body>\n</html>\n";
}
