// The workbook's sheet of the lessons' exercises: per lesson its shares, its exercises hardest
// first with numbers a teacher can sort, and the grid of each pupil's outcomes with how many of
// the lesson's exercises they have done.
#include "tools/journal/exercise_output.h"

namespace {

SheetCell Text(std::string text, SheetStyle style = StylePlain) {
    return {SheetCell::Text, std::move(text), 0, style};
}

SheetCell Number(long long n, SheetStyle style = StylePlain) {
    return {SheetCell::Number, {}, n, style};
}

// A negative count, such as the -1 of a median nobody's time went into, gives an empty cell; zero
// is still written as a time.
SheetCell Seconds(long long seconds) {
    return seconds < 0 ? SheetCell{} : SheetCell{SheetCell::Seconds, {}, seconds, StylePlain};
}

SheetRow Headers(std::initializer_list<const char*> names) {
    SheetRow row;
    for (const char* name : names) row.push_back(Text(name, StyleHeader));
    return row;
}

// A grid cell: the attempt solved at as a number, the two ways of not being solved as marks.
SheetCell Outcome(const LessonPupil& pupil, int page) {
    // The mark is nothing, a dash, an ellipsis or the attempt's digit, so once the first three are
    // dealt with std::stoi meets only digits. A mark added to OutcomeMark needs its own case here,
    // or std::stoi throws.
    const std::string mark = OutcomeMark(pupil, page);
    if (mark.empty()) return {SheetCell::Empty, {}, 0, StyleAbsent};
    if (mark == "—") return Text(mark, StyleWrong);
    if (mark == "…") return Text(mark, StyleUnanswered);
    return Number(std::stoi(mark), StyleRight);
}

void AppendLesson(Sheet& sheet, const LessonReport& lesson) {
    sheet.rows.push_back({});
    sheet.rows.push_back({Text(LessonHeading(lesson), StyleHeading)});
    sheet.rows.push_back({Text(LessonShares(lesson))});
    // These ten names and the ten cells of each row below must keep one order. «Не решили» is the
    // sum of the two columns after it.
    sheet.rows.push_back(Headers({"Страница", "Учеников", "С 1-й попытки", "Со 2-й", "С 3-й", "Не решили",
                                  "Попытки кончились", "Бросили", "Разбор открыли", "Время, медиана"}));
    for (const ExerciseResult& e : lesson.exercises) {
        sheet.rows.push_back({Number(e.page), Number(e.pupils), Number(e.solvedAt[1]), Number(e.solvedAt[2]),
                              Number(e.solvedAt[3]), Number(e.NotSolved()), Number(e.exhausted), Number(e.unfinished),
                              Number(e.solutionOpened), Seconds(e.medianSeconds)});
    }
    // The pupils' rows walk lesson.pages in the same order as this header, which keeps each
    // outcome under its page: two columns, one a page, then two more, so three pages make seven.
    SheetRow header = Headers({"Ученик", "Класс"});
    for (int page : lesson.pages) header.push_back(Text("стр. " + std::to_string(page), StyleHeader));
    header.push_back(Text("Сделано", StyleHeader));
    header.push_back(Text("Ещё не сделал", StyleHeader));
    sheet.rows.push_back(std::move(header));
    for (const LessonPupil& p : lesson.pupils) {
        SheetRow row{Text(p.pupil), Text(p.className)};
        for (int page : lesson.pages) row.push_back(Outcome(p, page));
        row.push_back(Number(p.done));
        // A pupil who is not listed gets an empty cell here even with exercises left to do.
        row.push_back(NotDoneYet(lesson, p) ? Text("да", StyleWrong) : SheetCell{});
        sheet.rows.push_back(std::move(row));
    }
}

}  // namespace

// With no lessons it returns false before touching the sheet, so neither its name nor its rows are
// set.
bool ExercisesSheet(const ClassReport& report, Sheet& sheet) {
    if (report.lessons.empty()) return false;
    sheet.name = kExercisesSheetName;
    sheet.rows.push_back({Text("Упражнения уроков: последний итог каждого ученика", StyleHeading)});
    sheet.rows.push_back({Text("В таблицах учеников: 1, 2, 3 — решено с этой попытки; «—» — попытки кончились; "
                               "«…» — начато и не решено; пусто — не начато.",
                               StyleNote)});
    for (const LessonReport& lesson : report.lessons) AppendLesson(sheet, lesson);
    // One set of widths serves both tables of every lesson, so the first column is wide enough for
    // names though it also holds page numbers.
    sheet.columnWidths = {26, 9, 12, 8, 8, 10, 12, 9, 12, 12, 12};
    return true;
}
