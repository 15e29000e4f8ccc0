// The workbook's sheets made from the report: texts as the page words them, numbers as numbers
// (so that a teacher can sort and sum them), times as times.
#include "tools/journal/report_sheets.h"

#include <algorithm>

namespace {

// The braces fill SheetCell by position (kind, text, number, style), here and in the three helpers
// below, so reordering its fields means changing all four.
SheetCell Text(std::string text, SheetStyle style = StylePlain) {
    return {SheetCell::Text, std::move(text), 0, style};
}

// The style is independent of the kind: a question's number in the head or a wrong option in the
// grid looks different but stays a number.
SheetCell Number(long long n, SheetStyle style = StylePlain) {
    return {SheetCell::Number, {}, n, style};
}

SheetCell Seconds(long long seconds) {
    return {SheetCell::Seconds, {}, seconds, StylePlain};
}

// Holds a column's place where there is no value; a 0 there would count in a teacher's sums, and
// leaving the cell out would shift those after it.
SheetCell Blank(SheetStyle style = StylePlain) {
    return {SheetCell::Empty, {}, 0, style};
}

using Row = SheetRow;

Row Headers(std::initializer_list<const char*> names) {
    Row row;
    for (const char* name : names) row.push_back(Text(name, StyleHeader));
    return row;
}

std::string MarkCounts(const TestReport& test) {
    std::string out = "Оценки класса (последняя оценка каждого ученика): ";
    // Counts down from 5 so the best mark comes first, with a comma before each but that one: "«5»
    // — 3, «4» — 7, «3» — 2, «2» — 0".
    for (int mark = 5; mark >= 2; --mark)
        out += std::string(mark == 5 ? "" : ", ") + "«" + std::to_string(mark) + "» — " +
               std::to_string(test.pupilsByMark[static_cast<std::size_t>(mark)]);
    if (test.pupilsUnfinished > 0) out += "; ни одной попытки не завершили: " + std::to_string(test.pupilsUnfinished);
    // A negative median means there is none; 0 would be a valid time, hence >= and not >.
    if (test.medianSeconds >= 0) out += ". Время: медиана класса " + Duration(test.medianSeconds);
    return out + ".";
}

// The pupils' columns before the grid's.
constexpr int kPupilColumns = 9;

void AppendGrid(Sheet& sheet, const ClassReport& report, const TestReport& test, const TestQuestions& texts) {
    Row header = Headers({"Ученик", "Класс", "Попыток", "Не завершено", "Последняя оценка", "Когда", "Процент",
                          "Время", "Лучшая оценка"});
    // Starts with as many styled blanks as the header has fixed names, so the right options pushed
    // below land under their question numbers. A new pupil column must change the names,
    // kPupilColumns, the pupil's row and the widths in TestSheet together.
    Row key(kPupilColumns, Blank(StyleKey));
    key[0] = Text("Верный вариант", StyleKey);
    for (int number : test.asked) {
        header.push_back(Number(number, StyleHeader));
        const QuestionTexts* question = texts.Find(number);
        key.push_back(question != nullptr && question->rightOption != 0 ? Number(question->rightOption, StyleKey)
                                                                          : Text("?", StyleKey));
    }
    sheet.rows.push_back(std::move(header));
    sheet.rows.push_back(std::move(key));
    // Counts every row so far, so it must be set before the pupils' rows are added: the three that
    // TestSheet put first plus the header and the key make 5.
    sheet.frozenRows = static_cast<int>(sheet.rows.size());
    sheet.frozenColumns = 1;
    for (const PupilResult& p : report.pupils) {
        if (p.test != test.test) continue;
        const bool finished = p.lastMark != 0;
        // The nine cells follow the header's fixed names in order. A pupil with no finished
        // attempt gets blanks for the last attempt's values.
        Row row{Text(p.pupil), Text(p.className), Number(p.attempts), Number(p.unfinished),
                finished ? Number(p.lastMark) : Blank(), finished ? Text(ShortTime(p.lastTime)) : Blank(),
                finished ? Number(p.lastPercent) : Blank(), finished ? Seconds(p.lastSeconds) : Blank(),
                p.bestMark != 0 ? Number(p.bestMark) : Blank()};
        for (int number : test.asked) {
            const auto at = p.answers.find(number);
            // The missing entry must be tested before the iterator is read, and an unanswered
            // question before right or wrong. A wrong answer is stored as the number of the option
            // chosen.
            if (at == p.answers.end()) row.push_back(Blank(StyleAbsent));
            else if (at->second.chosen == 0) row.push_back(Text("·", StyleUnanswered));
            else if (at->second.right) row.push_back(Text("+", StyleRight));
            else row.push_back(Number(at->second.chosen, StyleWrong));
        }
        sheet.rows.push_back(std::move(row));
    }
}

// Options are numbered from 1, so the caller must rule out 0. A missing question gives an empty
// text.
std::string OptionText(const QuestionTexts* question, int option) {
    return question == nullptr ? std::string() : PlainText(question->options[static_cast<std::size_t>(option - 1)]);
}

void AppendQuestions(Sheet& sheet, const ClassReport& report, const TestQuestions& texts, int test) {
    sheet.rows.push_back({});
    sheet.rows.push_back({Text("Вопросы, сначала те, на которые чаще отвечали неверно", StyleHeading)});
    if (!texts.error.empty())
        sheet.rows.push_back({Text("Тексты вопросов не прочитаны: " + texts.fileName + ": " + texts.error, StyleNote)});
    sheet.rows.push_back(Headers({"№", "Вопрос", "Верный вариант", "Верный ответ", "Неверно", "Ответов",
                                  "Доля неверных, %", "Чаще всего выбирали неверный", "Его текст", "Сколько раз"}));
    bool apart = false;
    for (const QuestionResult& q : report.questions) {
        if (q.test != test) continue;
        // The note goes in once, before the first question that is not ranked. This relies on
        // report.questions listing a test's ranked questions ahead of the others; mixed, ranked
        // ones would end up under the note.
        if (!q.Ranked() && !apart) {
            apart = true;
            sheet.rows.push_back({Text("Вопросы, на которые ответили меньше " + std::to_string(kFewestAnswersRanked) +
                                           " раз (их доля неверных ответов пока мало о чём говорит)",
                                       StyleNote)});
        }
        const QuestionTexts* question = texts.Find(q.number);
        // Folds two cases into 0, no such question and no right option known, so both cells of the
        // right answer can go by this one value.
        const int right = question == nullptr ? 0 : question->rightOption;
        Row row{Number(q.number), question != nullptr ? Text(PlainText(question->question)) : Text("нет в файле теста", StyleNote),
                right != 0 ? Number(right) : Blank(), right != 0 ? Text(OptionText(question, right)) : Blank(),
                Number(q.wrong), Number(q.answered), q.answered != 0 ? Number(q.WrongPercent()) : Blank()};
        // Fills the last three of the ten columns. They are the last, so a row without a common
        // wrong option can simply end after seven cells.
        if (q.commonWrongOption != 0) {
            row.push_back(Number(q.commonWrongOption));
            row.push_back(Text(OptionText(question, q.commonWrongOption)));
            row.push_back(Number(q.commonWrongCount));
        }
        sheet.rows.push_back(std::move(row));
    }
}

void AppendClasses(Sheet& sheet, const TestReport& test) {
    if (test.classes.size() < 2) return;
    sheet.rows.push_back({});
    sheet.rows.push_back({Text("Классы рядом (последняя завершённая попытка каждого ученика)", StyleHeading)});
    sheet.rows.push_back(
        Headers({"Класс", "Учеников", "«5»", "«4»", "«3»", "«2»", "Не завершили", "Средний процент"}));
    for (const ClassMarks& c : test.classes) {
        Row row{c.className.empty() ? Text("без класса", StyleNote) : Text(c.className), Number(c.pupils)};
        for (int mark = 5; mark >= 2; --mark) row.push_back(Number(c.pupilsByMark[static_cast<std::size_t>(mark)]));
        row.push_back(Number(c.pupilsUnfinished));
        // Left blank when negative, so that the mark of no value is not taken for a percent.
        row.push_back(c.meanPercent >= 0 ? Number(c.meanPercent) : Blank());
        sheet.rows.push_back(std::move(row));
    }
}

Sheet TestSheet(const ClassReport& report, const TestReport& test, const TestQuestions& texts) {
    Sheet sheet;
    // Built from the number and not the title: at most 16 characters for any int and none of the
    // barred signs, which a title could not promise.
    sheet.name = "Тест " + std::to_string(test.test);
    sheet.rows.push_back({Text(TestHeading(test.test, test.title), StyleHeading)});
    sheet.rows.push_back({Text(MarkCounts(test))});
    sheet.rows.push_back({});
    // Must come before the questions and classes, because it freezes all rows present at that
    // point.
    AppendGrid(sheet, report, test, texts);
    AppendQuestions(sheet, report, texts, test.test);
    AppendClasses(sheet, test);
    sheet.columnWidths = {26, 8, 9, 9, 10, 17, 9, 8, 9};
    // The nine widths above serve the pupil columns, and the resize adds a narrow one for each
    // question: 30 questions make 39 widths.
    sheet.columnWidths.resize(kPupilColumns + test.asked.size(), 4);
    return sheet;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        if (!out.empty()) out += ' ';
        out += std::to_string(n);
    }
    return out;
}

// Splits byte by byte, "abc" into "a b c", so each verdict has to be a single-byte character.
std::string Verdicts(const std::string& verdicts) {
    std::string out;
    for (char v : verdicts) {
        if (!out.empty()) out += ' ';
        out += v;
    }
    return out;
}

// The cells follow the columns of kJournalHeader, then the file and the line that RecordsSheet
// adds to the header. The reading must be the one the record was read into, since r.file is an
// index into its files.
SheetRow RecordRow(const JournalRecord& r, const JournalReading& reading) {
    return {Text(r.dateTime), Text(r.machine), Text(r.className), Text(r.pupil), Number(r.test), Text(r.testTitle),
            Text(r.finished ? "да" : "нет"), Text(Joined(r.questions)), Text(Joined(r.answers)),
            Text(Verdicts(r.verdicts)), Number(r.right), Number(r.wrong), Number(r.percent),
            r.finished ? Number(r.mark) : Blank(), Number(r.seconds), Text(r.version), Text(std::string(kKindTest)),
            Text(r.id), Text(reading.files[static_cast<std::size_t>(r.file)]), Number(r.line)};
}

Sheet RecordsSheet(const ReportSources& sources) {
    Sheet sheet;
    sheet.name = kRecordsSheetName;
    SheetRow header;
    for (std::string_view column : kJournalHeader) header.push_back(Text(std::string(column), StyleHeader));
    header.push_back(Text("Файл", StyleHeader));
    header.push_back(Text("Строка", StyleHeader));
    sheet.rows.push_back(std::move(header));
    sheet.frozenRows = 1;
    // The rows are made only when the sheet is written out, after this function has returned. The
    // captures are therefore copies; the reading is copied only as a pointer.
    sheet.moreRows = [reading = sources.reading, replay = sources.replay,
                      filter = sources.filter](const std::function<void(const SheetRow&)>& each) {
        const RecordVisit visit = [&](const JournalRecord& r, const JournalReading& from) {
            if (ReportTakes(r, filter)) each(RecordRow(r, from));
        };
        // A replay, when given, replaces the records held in the reading; the return keeps them
        // from being written a second time.
        if (replay) {
            replay(visit);
            return;
        }
        for (const JournalRecord& r : reading->records) visit(r, *reading);
    };
    // Twenty widths, one for each cell that RecordRow makes.
    sheet.columnWidths = {25, 12, 8, 24, 6, 18, 9, 28, 20, 20, 7, 9, 8, 7, 8, 7, 8, 22, 30, 7};
    return sheet;
}

}  // namespace

std::vector<Sheet> ReportSheets(const ClassReport& report, const ReportSources& sources) {
    std::vector<Sheet> sheets;
    for (const TestReport& test : report.tests) sheets.push_back(TestSheet(report, test, sources.Questions(test.test)));
    sheets.push_back(RecordsSheet(sources));
    return sheets;
}
