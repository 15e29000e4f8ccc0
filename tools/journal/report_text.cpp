// The teacher's report as Russian text for the terminal: what was read and skipped, then per
// test the pupils, the class's marks and the questions answered wrong most often. Every text
// from a journal or a test file goes out with its control characters written as codes.
#include <string>

#include "tools/content/text_bytes.h"
#include "tools/journal/report_output.h"

namespace {

std::string Mark(int mark) {
    return mark == 0 ? "нет" : std::to_string(mark);
}

std::string Quoted(const std::string& utf8) {
    return "«" + PrintableText(utf8) + "»";
}

void AppendPupils(std::string& out, const ClassReport& report, int test) {
    out += "Ученики:\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test) continue;
        out += "  " + PrintableText(p.pupil);
        if (!p.className.empty()) out += " (" + PrintableText(p.className) + ")";
        out += ": попыток " + std::to_string(p.attempts);
        if (p.unfinished > 0) out += " (не завершено " + std::to_string(p.unfinished) + ")";
        out += "; последняя оценка " + Mark(p.lastMark);
        if (p.lastMark != 0) out += " (" + ShortTime(p.lastTime) + ")";
        out += "; лучшая " + Mark(p.bestMark) + "\n";
    }
}

void AppendMarks(std::string& out, const TestMarks& marks) {
    out += "Оценки класса (последняя оценка каждого ученика):";
    for (int mark = 5; mark >= 2; --mark)
        out += std::string(mark == 5 ? " " : ", ") + "«" + std::to_string(mark) + "» — " +
               std::to_string(marks.pupilsByMark[static_cast<std::size_t>(mark)]);
    if (marks.pupilsUnfinished > 0)
        out += "; ни одной попытки не завершили: " + std::to_string(marks.pupilsUnfinished);
    out += "\n";
}

void AppendQuestions(std::string& out, const ClassReport& report, const TestQuestions& texts, int test) {
    out += "Вопросы (сначала те, на которые чаще отвечали неверно):\n";
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        out += "  Вопрос " + std::to_string(q.number) + ": ";
        if (q.answered == 0) {
            out += "задан " + std::to_string(q.asked) + " " + std::string(Plural(q.asked, "раз", "раза", "раз")) +
                   ", ответов нет";
        } else {
            out += "неверно " + std::to_string(q.WrongPercent()) + " % (" + std::to_string(q.wrong) + " из " +
                   std::to_string(q.answered) + " " + std::string(Plural(q.answered, "ответа", "ответов", "ответов")) +
                   ")";
        }
        const QuestionTexts* question = texts.Find(q.number);
        if (q.commonWrongOption != 0) {
            out += "; чаще всего выбирали вариант " + std::to_string(q.commonWrongOption) + " (" +
                   std::to_string(q.commonWrongCount) + " " +
                   std::string(Plural(q.commonWrongCount, "раз", "раза", "раз")) + ")";
            if (question != nullptr)
                out += ": " + Quoted(PlainText(question->options[static_cast<std::size_t>(q.commonWrongOption - 1)]));
        }
        out += "\n";
        if (question != nullptr)
            out += "      " + Quoted(PlainText(question->question)) + "\n";
        else if (texts.error.empty())
            out += "      (в файле теста нет вопроса с этим номером)\n";
    }
}

}  // namespace

std::string ReportText(const ClassReport& report, const ReportSources& sources) {
    const JournalReading& reading = *sources.reading;
    std::string out = "Журнал класса: " + PrintableText(sources.folder) + "\n";
    out += "Файлов: " + std::to_string(reading.files.size()) + ", записей: " + std::to_string(report.recordsRead);
    if (sources.filter.byClass || !sources.filter.since.empty()) {
        out += "; отобрано " + std::to_string(report.recordsTaken) + ":";
        if (sources.filter.byClass) out += " класс " + Quoted(sources.filter.className);
        if (!sources.filter.since.empty()) out += " с " + sources.filter.since;
    }
    if (report.recordsTaken > 0)
        out += "; с " + ShortTime(report.firstTime) + " по " + ShortTime(report.lastTime);
    out += ".\n";
    if (!reading.skipped.empty()) {
        out += "Пропущено строк: " + std::to_string(reading.skipped.size()) + "\n";
        for (const JournalSkip& skip : reading.skipped) {
            out += "  " + PrintableText(reading.files[static_cast<std::size_t>(skip.file)]);
            if (skip.line > 0) out += ", строка " + std::to_string(skip.line);
            out += ": " + PrintableText(skip.reason) + "\n";
        }
    }
    for (int test = 1; test <= kJournalTestCount; ++test) {
        const TestQuestions& texts = sources.tests[static_cast<std::size_t>(test)];
        if (!texts.error.empty())
            out += "Тексты вопросов теста " + std::to_string(test) + " не прочитаны: " +
                   PrintableText(texts.fileName) + ": " + texts.error + "\n";
    }
    if (report.recordsTaken == 0) {
        out += "\nЗаписей для отчёта нет.\n";
        return out;
    }
    for (int test = 1; test <= kJournalTestCount; ++test) {
        const TestMarks& marks = report.tests[static_cast<std::size_t>(test)];
        bool any = false;
        for (const PupilResult& p : report.pupils) any = any || p.test == test;
        if (!any) continue;
        out += "\n" + PrintableText(TestHeading(test, marks.title)) + "\n\n";
        AppendPupils(out, report, test);
        out += "\n";
        AppendMarks(out, marks);
        out += "\n";
        AppendQuestions(out, report, sources.tests[static_cast<std::size_t>(test)], test);
    }
    return out;
}
