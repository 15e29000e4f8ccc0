// The report page's tables of a test: the classes side by side, the pupils, the grid of each
// pupil's answers, the questions (ranked, and those with too few answers apart) with their
// right answers, and each pupil's attempts.
#include <algorithm>
#include <string>

#include "tools/journal/report_html_parts.h"

namespace {

// A grid of more questions is cut into tables of this many columns, so that it fits A4's width.
constexpr int kGridColumns = 20;

// Returns the whole cell, tags included, whereas Percent and Mark give bare text that the caller
// must wrap in a cell.
std::string Number(int n) {
    return "<td class=\"number\">" + std::to_string(n) + "</td>";
}

// A negative percent stands for no value and becomes a dash; 0 is a real result and stays "0 %".
std::string Percent(int percent) {
    return percent < 0 ? std::string("—") : std::to_string(percent) + " %";
}

// The result is markup with the name already escaped; passing it through Escape again would show
// the span's tags as text.
std::string ClassName(const std::string& name) {
    return name.empty() ? std::string("<span class=\"note\">без класса</span>") : Escape(name);
}

// "1. 6": the option's number and its text as the pupil saw it.
std::string Option(const QuestionTexts* question, int option) {
    // Options count from 1 and the index from 0: option 3 is options[2]. 0 stands for no option
    // and must not come here, since 0 - 1 would become a huge index; the callers test for it
    // first.
    std::string out = std::to_string(option);
    if (question != nullptr) out += ". " + Shown(question->options[static_cast<std::size_t>(option - 1)]);
    return out;
}

// Takes this test's questions whose Ranked() equals the flag, in the order of report.questions.
// With no match it would still write the table's head, so AppendQuestions calls it only for a kind
// it has found.
void AppendQuestionRows(std::string& out, const ClassReport& report, const TestQuestions& texts, int test,
                        bool ranked) {
    out += "<table>\n<thead><tr><th>№</th><th>Вопрос</th><th>Верный ответ</th><th>Неверно</th><th>Чаще всего "
           "выбирали неверный вариант</th></tr></thead>\n<tbody>\n";
    for (const QuestionResult& q : report.questions) {
        if (q.test != test || q.Ranked() != ranked) continue;
        // Null when the texts hold no question of this number; the row is still written from the
        // counts, with a note in place of the wording.
        const QuestionTexts* question = texts.Find(q.number);
        out += "<tr>" + Number(q.number) + "<td>" +
               (question != nullptr ? Shown(question->question)
                                    : std::string("<span class=\"note\">нет в файле теста</span>")) +
               "</td><td>";
        if (question != nullptr && question->rightOption != 0) out += Option(question, question->rightOption);
        out += "</td><td class=\"number\">";
        // Without answers there is nothing to take a share of, so the cell tells how often the
        // question was asked. With 12 answers, 3 of them wrong, it starts "3 из 12".
        out += q.answered == 0 ? "нет ответов (задан " + std::to_string(q.asked) + ")"
                               : std::to_string(q.wrong) + " из " + std::to_string(q.answered) + " (" +
                                     std::to_string(q.WrongPercent()) + " %)";
        out += "</td><td>";
        // 0 means there is no wrong option to name. The cell's own tags stay outside the
        // condition, so the row keeps its five cells.
        if (q.commonWrongOption != 0)
            out += Option(question, q.commonWrongOption) + " <span class=\"note\">(" +
                   std::to_string(q.commonWrongCount) + ")</span>";
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// One table of the grid: the columns [first, last) of the questions asked.
void AppendGridTable(std::string& out, const ClassReport& report, const TestReport& test, const TestQuestions& texts,
                     std::size_t first, std::size_t last) {
    out += "<table class=\"grid\">\n<thead><tr><th class=\"name\">Вопрос №</th>";
    for (std::size_t i = first; i < last; ++i) out += "<th>" + std::to_string(test.asked[i]) + "</th>";
    out += "</tr>\n<tr class=\"key\"><th class=\"name\">Верный вариант</th>";
    // Covers the same range as the row of numbers above and writes "?" where no right option is
    // known, so each answer stays under its question.
    for (std::size_t i = first; i < last; ++i) {
        const QuestionTexts* question = texts.Find(test.asked[i]);
        out += "<th>" + (question != nullptr && question->rightOption != 0 ? std::to_string(question->rightOption)
                                                                            : std::string("?")) + "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test.test) continue;
        out += "<tr><td class=\"name\">" + Escape(p.pupil);
        if (test.classes.size() > 1) out += " <span class=\"note\">" + ClassName(p.className) + "</span>";
        out += "</td>";
        for (std::size_t i = first; i < last; ++i) {
            // Looked up by the question's number, not by its column: a number missing from the map
            // is a question this pupil was not asked.
            const auto at = p.answers.find(test.asked[i]);
            // The order matters: the end is ruled out before the entry is read, and chosen == 0
            // before right, so that an unanswered question gets its dot whatever right holds. What
            // remains is wrong and shows the option chosen.
            if (at == p.answers.end()) out += "<td class=\"absent\"></td>";
            else if (at->second.chosen == 0) out += "<td class=\"none\">·</td>";
            else if (at->second.right) out += "<td class=\"right\">+</td>";
            else out += "<td class=\"wrong\">" + std::to_string(at->second.chosen) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

}  // namespace

void AppendClasses(std::string& out, const TestReport& test) {
    // A single class has nothing to stand beside, so the section is left out, heading included.
    if (test.classes.size() < 2) return;
    out += "<h3>Классы рядом</h3>\n<table>\n<thead><tr><th>Класс</th><th>Учеников</th><th>«5»</th><th>«4»</th>"
           "<th>«3»</th><th>«2»</th><th>Не завершили</th><th>Средний процент</th></tr></thead>\n<tbody>\n";
    for (const ClassMarks& c : test.classes) {
        out += "<tr><td>" + ClassName(c.className) + "</td>" + Number(c.pupils);
        // The array is indexed by the mark itself; counting down from 5 follows the head's
        // columns.
        for (int mark = 5; mark >= 2; --mark) out += Number(c.pupilsByMark[static_cast<std::size_t>(mark)]);
        out += Number(c.pupilsUnfinished) + "<td class=\"number\">" + Percent(c.meanPercent) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n<p class=\"note\">По последней завершённой попытке каждого ученика.</p>\n";
}

void AppendPupils(std::string& out, const ClassReport& report, const TestReport& test) {
    // The class is a column of its own only where there are several.
    const bool classes = test.classes.size() > 1;
    // The conditional is wrapped in a std::string because two literals can't be joined with +. The
    // class cell in the rows hangs on the same flag, which keeps the columns in step.
    out += "<h3>Ученики</h3>\n<table class=\"pupils\">\n<thead><tr><th>Ученик</th>" +
           std::string(classes ? "<th>Класс</th>" : "") +
           "<th>Попыток</th><th>Не завершено</th><th>Последняя оценка</th><th>Когда</th><th>Процент</th>"
           "<th>Время</th><th>Лучшая оценка</th></tr></thead>\n<tbody>\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test.test) continue;
        // A last mark of 0 means no finished attempt: time, percent and duration stay empty, and
        // Mark turns the 0 into a dash.
        const bool finished = p.lastMark != 0;
        out += "<tr><td>" + Escape(p.pupil) + "</td>" + (classes ? "<td>" + ClassName(p.className) + "</td>" : "") +
               Number(p.attempts) + Number(p.unfinished) + "<td class=\"number\">" + Mark(p.lastMark) +
               "</td><td class=\"time\">" + (finished ? Escape(ShortTime(p.lastTime)) : std::string()) +
               "</td><td class=\"number\">" + (finished ? Percent(p.lastPercent) : std::string()) +
               "</td><td class=\"number\">" + (finished ? Duration(p.lastSeconds) : std::string()) +
               "</td><td class=\"number\">" + Mark(p.bestMark) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

void AppendGrid(std::string& out, const ClassReport& report, const TestReport& test, const TestQuestions& texts) {
    // The legend repeats the signs and style classes that AppendGridTable writes, so the two must
    // change together.
    out += "<div class=\"keep\">\n<h3>Ответы учеников</h3>\n<p class=\"note\">Последний ответ каждого ученика на "
           "каждый вопрос: <span class=\"right\">+</span> верно, <span class=\"wrong\">3</span> неверно (номер "
           "выбранного варианта), <span class=\"none\">·</span> задан, но без ответа, пустая клетка — не задан.</p>\n";
    // With 45 questions the pieces are [0, 20), [20, 40) and [40, 45), the min cutting the last
    // one short. With no questions no table is written.
    for (std::size_t first = 0; first < test.asked.size(); first += kGridColumns)
        AppendGridTable(out, report, test, texts, first,
                        std::min(test.asked.size(), first + static_cast<std::size_t>(kGridColumns)));
    out += "</div>\n";
}

void AppendQuestions(std::string& out, const ClassReport& report, const TestQuestions& texts, int test) {
    bool ranked = false, apart = false;
    // A first pass finds which kinds of question the test has, so that no chart, heading or table
    // is written for a kind without questions.
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        ranked = ranked || q.Ranked();
        apart = apart || !q.Ranked();
    }
    // The heading goes with its chart onto the next page rather than stay behind alone.
    out += "<div class=\"keep\">\n<h3>Вопросы</h3>\n";
    if (ranked)
        out += "<figure>\n<figcaption>Доля неверных ответов на каждый вопрос, сначала самые трудные</figcaption>\n" +
               WrongChart(report, test) + "</figure>\n";
    out += "</div>\n";
    // The tables still follow this note, as the counts come from the report and not from the
    // test's file.
    if (!texts.error.empty())
        out += "<p class=\"note\">Тексты вопросов не прочитаны: " + Escape(texts.fileName) + ": " + Escape(texts.error) +
               "</p>\n";
    if (ranked) AppendQuestionRows(out, report, texts, test, true);
    if (apart) {
        out += "<h3>Вопросы, на которые ответили меньше " + std::to_string(kFewestAnswersRanked) +
               " раз</h3>\n<p class=\"note\">Их доля неверных ответов пока мало о чём говорит.</p>\n";
        AppendQuestionRows(out, report, texts, test, false);
    }
}

void AppendHistory(std::string& out, const ClassReport& report, int test) {
    out += "<h3>Попытки каждого ученика</h3>\n<table class=\"history\">\n<thead><tr><th>Ученик</th><th>Когда</th>"
           "<th>Компьютер</th><th>Верно</th><th>Процент</th><th>Оценка</th><th>Время</th></tr></thead>\n";
    for (const PupilResult& p : report.pupils) {
        if (p.test != test) continue;
        // One body a pupil, so that a pupil's attempts stay on one page where they can.
        out += "<tbody>\n";
        bool first = true;
        for (const AttemptResult& a : p.history) {
            out += "<tr>";
            // Only the pupil's first row carries the name cell, spanning all the attempts. With 3
            // attempts it gets rowspan 3: the first row has seven cells and the next two have six.
            if (first)
                out += "<td rowspan=\"" + std::to_string(p.history.size()) + "\">" + Escape(p.pupil) +
                       (p.className.empty() ? std::string() : " <span class=\"note\">" + Escape(p.className) + "</span>") +
                       "</td>";
            first = false;
            // An unfinished attempt keeps its score, percent and time; only the mark gives way to
            // a note.
            out += "<td class=\"time\">" + Escape(ShortTime(a.Minute())) + "</td><td>" + Escape(a.machine) +
                   "</td><td class=\"number\">" + std::to_string(a.right) + " из " + std::to_string(a.asked) +
                   "</td><td class=\"number\">" + Percent(a.percent) + "</td><td class=\"number\">" +
                   (a.finished ? std::to_string(a.mark) : std::string("<span class=\"note\">не завершена</span>")) +
                   "</td><td class=\"number\">" + Duration(a.seconds) + "</td></tr>\n";
        }
        out += "</tbody>\n";
    }
    out += "</table>\n";
}
