// The teacher's report as Russian text for the terminal: what was read and skipped, then per
// test the pupils, the class's marks and time, the classes side by side, the questions answered
// wrong most often with their right answers, and each pupil's attempts. The grid of answers is
// the page's and the workbook's (too wide for a terminal). Every text from a journal or a test
// file goes out with its control characters written as codes.
#include <string>

#include "tools/content/text_bytes.h"
#include "tools/journal/report_output.h"

namespace {

std::string Mark(int mark) {
    return mark == 0 ? "нет" : std::to_string(mark);
}

// Takes raw text and makes it printable itself, so callers pass journal and file texts as they
// are.
std::string Quoted(const std::string& utf8) {
    return "«" + PrintableText(utf8) + "»";
}

// The array is indexed by the mark, which is why it has six places for marks up to 5. Serves both
// a whole test and a single class, whose counts have the same shape.
std::string MarkCounts(const std::array<int, 6>& byMark, int unfinished) {
    std::string out;
    for (int mark = 5; mark >= 2; --mark)
        out += std::string(mark == 5 ? "" : ", ") + "«" + std::to_string(mark) + "» — " +
               std::to_string(byMark[static_cast<std::size_t>(mark)]);
    if (unfinished > 0) out += "; ни одной попытки не завершили: " + std::to_string(unfinished);
    return out;
}

// The result is already printable and gets the class in brackets only when there is one.
std::string PupilName(const PupilResult& p) {
    std::string out = PrintableText(p.pupil);
    if (!p.className.empty()) out += " (" + PrintableText(p.className) + ")";
    return out;
}

void AppendPupils(std::string& out, const ClassReport& report, int test) {
    out += "Ученики:\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test) continue;
        out += "  " + PupilName(p) + ": попыток " + std::to_string(p.attempts);
        if (p.unfinished > 0) out += " (не завершено " + std::to_string(p.unfinished) + ")";
        out += "; последняя оценка " + Mark(p.lastMark);
        // The time, percent and duration belong to the last finished attempt, so they are left out
        // when the mark is 0. Otherwise the part reads like "4 (2026-12-21 10:05, 80 %, 7:05)".
        if (p.lastMark != 0)
            out += " (" + ShortTime(p.lastTime) + ", " + std::to_string(p.lastPercent) + " %, " +
                   Duration(p.lastSeconds) + ")";
        out += "; лучшая " + Mark(p.bestMark) + "\n";
    }
}

void AppendMarks(std::string& out, const TestReport& test) {
    out += "Оценки класса (последняя оценка каждого ученика): " + MarkCounts(test.pupilsByMark, test.pupilsUnfinished) +
           "\n";
    // A median of 0 would still be printed, as "0:00"; only a negative one means that there is
    // none.
    if (test.medianSeconds >= 0)
        out += "Время: медиана класса " + Duration(test.medianSeconds) +
               " (последняя завершённая попытка каждого ученика)\n";
}

void AppendClasses(std::string& out, const TestReport& test) {
    // With fewer than two classes these lines would only repeat the marks that AppendMarks has
    // just written.
    if (test.classes.size() < 2) return;
    out += "Классы рядом (последняя оценка каждого ученика):\n";
    for (const ClassMarks& c : test.classes) {
        // The conditionals need their brackets, because + binds tighter than ?: and would
        // otherwise pull the text before them into the condition.
        out += "  " + (c.className.empty() ? std::string("без класса") : PrintableText(c.className)) + ": учеников " +
               std::to_string(c.pupils) + "; " + MarkCounts(c.pupilsByMark, c.pupilsUnfinished) + "; средний процент " +
               (c.meanPercent < 0 ? std::string("нет") : std::to_string(c.meanPercent) + " %") + "\n";
    }
}

void AppendQuestion(std::string& out, const QuestionResult& q, const TestQuestions& texts) {
    out += "  Вопрос " + std::to_string(q.number) + ": ";
    // Kept apart from the usual wording so that a question nobody answered doesn't read as "0 из
    // 0" with a percent.
    if (q.answered == 0) {
        // Plural gets the three Russian forms, as in 1 раз, 2 раза, 5 раз.
        out += "задан " + std::to_string(q.asked) + " " + std::string(Plural(q.asked, "раз", "раза", "раз")) +
               ", ответов нет";
    } else {
        out += "неверно " + std::to_string(q.wrong) + " из " + std::to_string(q.answered) + " (" +
               std::to_string(q.WrongPercent()) + " %)";
    }
    const QuestionTexts* question = texts.Find(q.number);
    if (q.commonWrongOption != 0) {
        out += "; чаще всего выбирали вариант " + std::to_string(q.commonWrongOption) + " (" +
               std::to_string(q.commonWrongCount) + " " + std::string(Plural(q.commonWrongCount, "раз", "раза", "раз")) +
               ")";
        // The option's number and count need only the report; its wording is added where the
        // question's texts were found. Options count from 1, hence the - 1.
        if (question != nullptr)
            out += ": " + Quoted(PlainText(question->options[static_cast<std::size_t>(q.commonWrongOption - 1)]));
    }
    out += "\n";
    if (question != nullptr) {
        out += "      " + Quoted(PlainText(question->question)) + "\n";
        if (question->rightOption != 0)
            out += "      верный ответ: " + std::to_string(question->rightOption) + ", " +
                   Quoted(PlainText(question->options[static_cast<std::size_t>(question->rightOption - 1)])) + "\n";
    } else if (texts.error.empty()) {
        // Said only when the texts carry no error. After a failed reading ReportText has already
        // named the file and the error near the top, and repeating it under each question would
        // add nothing.
        out += "      (в файле теста нет вопроса с этим номером)\n";
    }
}

void AppendQuestions(std::string& out, const ClassReport& report, const TestQuestions& texts, int test) {
    out += "Вопросы (сначала те, на которые чаще отвечали неверно):\n";
    bool apart = false;
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        // Writes the second heading once, at the first question that is not ranked, and so needs
        // the ranked ones to come first in report.questions.
        if (!q.Ranked() && !apart) {
            apart = true;
            out += "Вопросы, на которые ответили меньше " + std::to_string(kFewestAnswersRanked) +
                   " раз (их доля неверных ответов пока мало о чём говорит):\n";
        }
        AppendQuestion(out, q, texts);
    }
}

void AppendHistory(std::string& out, const ClassReport& report, int test) {
    out += "Попытки каждого ученика:\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test) continue;
        out += "  " + PupilName(p) + ":\n";
        for (const AttemptResult& a : p.history) {
            out += "    " + ShortTime(a.Minute()) + ", " + PrintableText(a.machine) + ": ";
            // An unfinished attempt is marked as such before its score and gets no mark after it;
            // the score, percent and time are printed either way.
            if (!a.finished) out += "не завершена, ";
            out += "верно " + std::to_string(a.right) + " из " + std::to_string(a.asked) + " (" +
                   std::to_string(a.percent) + " %)";
            if (a.finished) out += ", оценка " + std::to_string(a.mark);
            out += ", " + Duration(a.seconds) + "\n";
        }
    }
}

}  // namespace

std::string ReportText(const ClassReport& report, const ReportSources& sources) {
    // Dereferenced without a test, so sources.reading must be set, although its default is null.
    const JournalReading& reading = *sources.reading;
    const ReportFilter& filter = sources.filter;
    std::string out = "Журнал класса: " + PrintableText(sources.folder) + "\n";
    out += "Файлов: " + std::to_string(reading.files.size()) + ", записей: " + std::to_string(report.recordsRead);
    // The number of records taken is told apart from the number read only when a filter is set.
    // Each bound appears only if given, so a filter with just a start date prints "с" and no "по".
    if (filter.byClass || !filter.since.empty() || !filter.until.empty()) {
        out += "; отобрано " + std::to_string(report.recordsTaken) + ":";
        if (filter.byClass) out += " класс " + Quoted(filter.className);
        if (!filter.since.empty()) out += " с " + filter.since;
        if (!filter.until.empty()) out += " по " + filter.until;
    }
    // The first and last times are printed only when at least one record was taken, as without
    // records there is no period to tell.
    if (report.recordsTaken > 0)
        out += "; с " + ShortTime(report.firstTime) + " по " + ShortTime(report.lastTime);
    out += ".\n";
    // windows1251 runs parallel to files, so one index serves both.
    for (std::size_t file = 0; file < reading.files.size(); ++file)
        if (reading.windows1251[file])
            out += "Файл сохранён в Excel (Windows-1251), прочитан в этой кодировке: " + PrintableText(reading.files[file]) + "\n";
    if (!reading.skipped.empty()) {
        out += "Пропущено строк: " + std::to_string(reading.skipped.size()) + "\n";
        for (const JournalSkip& skip : reading.skipped) {
            out += "  " + PrintableText(reading.files[static_cast<std::size_t>(skip.file)]);
            // A skip whose line is not above 0 is reported by its file alone.
            if (skip.line > 0) out += ", строка " + std::to_string(skip.line);
            out += ": " + PrintableText(skip.reason) + "\n";
        }
    }
    for (const auto& [test, texts] : sources.tests) {
        if (!texts.error.empty())
            out += "Тексты вопросов теста " + std::to_string(test) + " не прочитаны: " +
                   PrintableText(texts.fileName) + ": " + texts.error + "\n";
    }
    // Returns only after the counts, the filter and the skipped lines are written, so that the
    // reader can see why nothing is left to report.
    if (report.recordsTaken == 0) {
        out += "\nЗаписей для отчёта нет.\n";
        return out;
    }
    for (const TestReport& test : report.tests) {
        // A reference, not a copy: it points into sources, or to the shared empty entry when the
        // test has none there.
        const TestQuestions& texts = sources.Questions(test.test);
        out += '\n';
        // The title comes from the records, so the whole heading is made printable here;
        // TestHeading only joins the parts.
        out += PrintableText(TestHeading(test.test, test.title)) + "\n\n";
        AppendPupils(out, report, test.test);
        out += "\n";
        AppendMarks(out, test);
        AppendClasses(out, test);
        out += "\n";
        AppendQuestions(out, report, texts, test.test);
        out += "\n";
        AppendHistory(out, report, test.test);
    }
    return out;
}
