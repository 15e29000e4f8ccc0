// The lessons' exercises in the terminal's text and on the page: per lesson the shares solved at
// each attempt, the exercises hardest first (those done by too few pupils apart), the grid of
// each pupil's outcomes on the page, and who has not done them yet.
#include <string>

#include "tools/content/text_bytes.h"
#include "tools/journal/exercise_output.h"
#include "tools/journal/report_html_parts.h"

namespace {

// The percent is of the lesson's outcomes, not of its pupils: 3 of 8 outcomes gives (600 + 8) /
// 16, "3 (38 %)".
std::string Share(int count, const LessonReport& lesson) {
    return std::to_string(count) + " (" + std::to_string(lesson.Percent(count)) + " %)";
}

std::string PupilsWord(int n) {
    return std::to_string(n) + " " + std::string(Plural(n, "ученик", "ученика", "учеников"));
}

// "стр. 7: учеников 6; с 1-й 1, со 2-й 2, с 3-й 0, не решили 3 (попытки кончились 2, бросили 1);
// разбор открыли 2; время: медиана 2:10".
std::string ExerciseLine(const ExerciseResult& e) {
    std::string out = "стр. " + std::to_string(e.page) + ": " + PupilsWord(e.pupils) + "; с 1-й " +
                      std::to_string(e.solvedAt[1]) + ", со 2-й " + std::to_string(e.solvedAt[2]) + ", с 3-й " +
                      std::to_string(e.solvedAt[3]) + ", не решили " + std::to_string(e.NotSolved());
    // Counts are given only when both ways of not solving occurred. With one of them its count
    // would repeat the number just written, so the way is only named.
    if (e.exhausted > 0 && e.unfinished > 0)
        out += " (попытки кончились у " + std::to_string(e.exhausted) + ", бросили " + std::to_string(e.unfinished) + ")";
    else if (e.NotSolved() > 0)
        out += e.exhausted > 0 ? " (попытки кончились)" : " (бросили)";
    if (e.solutionOpened > 0) out += "; разбор открыли " + std::to_string(e.solutionOpened);
    // Only -1 means no time; a median of zero is still printed.
    if (e.medianSeconds >= 0) out += "; время: медиана " + Duration(e.medianSeconds);
    return out;
}

// The total is the lesson's pages, not the pupil's cells, so exercises never opened count too:
// with four pages, "ни одного из 4" or "сделано 2 из 4".
std::string DoneOf(const LessonPupil& p, const LessonReport& lesson) {
    const std::string of = " из " + std::to_string(lesson.pages.size());
    return p.done == 0 ? "ни одного" + of : "сделано " + std::to_string(p.done) + of;
}

// The title says whom the list was drawn from: without class lists, a pupil the journal has no
// record of cannot appear in it.
std::string NotDoneTitle(const LessonReport& lesson) {
    return lesson.againstLists ? "Ещё не сделали (по спискам классов)" : "Ещё не сделали (из учеников в журнале)";
}

std::string Named(const LessonPupil& p) {
    return p.className.empty() ? p.pupil : p.pupil + " (" + p.className + ")";
}

}  // namespace

// Each share is rounded by itself, so they need not add up to 100: one outcome in each of three
// shares gives 33 % three times. The sentence starts with a small letter to follow the text's
// indent; AppendExercisesHtml replaces that letter, so a new wording must still begin with it or
// be changed there too.
std::string LessonShares(const LessonReport& l) {
    return "решено с 1-й попытки " + std::to_string(l.solvedAt[1]) + " из " + std::to_string(l.outcomes) + " (" +
           std::to_string(l.Percent(l.solvedAt[1])) + " %), со 2-й — " + Share(l.solvedAt[2], l) + ", с 3-й — " +
           Share(l.solvedAt[3], l) + "; не решено " + Share(l.notSolved, l);
}

// Without a title the base name stands in both places. The title is returned as recorded, so the
// text passes the result through PrintableText and the page through Escape.
std::string LessonHeading(const LessonReport& lesson) {
    const std::string title = lesson.title.empty() ? lesson.lesson : lesson.title;
    return "Урок «" + title + "» (" + lesson.lesson + ")";
}

// The attempt is looked at before `ended`, because a solved exercise has ended too and would
// otherwise show as a dash. The sheet and the page both compare against these exact strings to
// choose a colour, so a changed mark must be changed in all three places.
std::string OutcomeMark(const LessonPupil& pupil, int page) {
    const auto cell = pupil.cells.find(page);
    if (cell == pupil.cells.end()) return {};
    if (cell->second.solvedAt > 0) return std::to_string(cell->second.solvedAt);
    return cell->second.ended ? "—" : "…";
}

// A pupil outside the lists is never counted as behind, though their row stays in the grid. An
// exercise with no attempts left counts as done here, since `done` counts the ended ones and not
// the solved.
bool NotDoneYet(const LessonReport& lesson, const LessonPupil& pupil) {
    return pupil.listed && pupil.done < static_cast<int>(lesson.pages.size());
}

void AppendExercisesText(std::string& out, const ClassReport& report) {
    if (report.lessons.empty()) return;
    out += "\nУпражнения уроков (решено с какой попытки: последний итог каждого ученика)\n";
    for (const LessonReport& lesson : report.lessons) {
        out += "\n" + PrintableText(LessonHeading(lesson)) + ": упражнений " + std::to_string(lesson.pages.size()) +
               "\n  " + LessonShares(lesson) + "\n  Упражнения (сначала самые трудные):\n";
        bool apart = false;
        for (const ExerciseResult& e : lesson.exercises) {
            // The heading is written once, before the first exercise done by too few. This relies
            // on the ranked ones coming first in lesson.exercises: one placed later would be
            // printed under this heading.
            if (!e.Ranked() && !apart) {
                apart = true;
                out += "  Упражнения, которые сделали меньше " + std::to_string(kFewestPupilsRanked) +
                       " учеников (их итог пока мало о чём говорит):\n";
            }
            out += "    " + ExerciseLine(e) + "\n";
        }
        // The names are gathered first because the end of the title's line depends on whether
        // there are any.
        std::string notDone;
        for (const LessonPupil& p : lesson.pupils)
            if (NotDoneYet(lesson, p)) notDone += "    " + PrintableText(Named(p)) + ": " + DoneOf(p, lesson) + "\n";
        out += "  " + NotDoneTitle(lesson) + ":" + (notDone.empty() ? " никого\n" : "\n" + notDone);
    }
}

void AppendExercisesHtml(std::string& out, const ClassReport& report) {
    if (report.lessons.empty()) return;
    out += "<section class=\"exercises\">\n<h2>Упражнения уроков</h2>\n<p class=\"note\">Последний итог каждого "
           "ученика: решено с 1-й, 2-й или 3-й попытки, «—» — попытки кончились, «…» — начато и не решено.</p>\n";
    for (const LessonReport& lesson : report.lessons) {
        std::string shares = LessonShares(lesson);
        // The Cyrillic letter takes two bytes in UTF-8, so the length comes from the literal;
        // replacing a single byte would leave half a character behind.
        shares.replace(0, std::string_view("р").size(), "Р");
        out += "<div class=\"lesson\">\n<h3>" + Escape(LessonHeading(lesson)) + "</h3>\n<p>" + Escape(shares) + "</p>\n";
        out += "<table class=\"exercises\">\n<thead><tr><th>Страница</th><th>Учеников</th><th>С 1-й</th><th>Со 2-й</th>"
               "<th>С 3-й</th><th>Не решили</th><th>Разбор открыли</th><th>Время, медиана</th></tr></thead>\n<tbody>\n";
        for (const ExerciseResult& e : lesson.exercises) {
            out += std::string("<tr") + (e.Ranked() ? "" : " class=\"few\"") + "><td class=\"number\">" +
                   std::to_string(e.page) + "</td><td class=\"number\">" + std::to_string(e.pupils) + "</td>";
            for (int attempt = 1; attempt <= 3; ++attempt)
                out += "<td class=\"number\">" + std::to_string(e.solvedAt[static_cast<std::size_t>(attempt)]) + "</td>";
            out += "<td class=\"number\">" + std::to_string(e.NotSolved()) + "</td><td class=\"number\">" +
                   std::to_string(e.solutionOpened) + "</td><td class=\"time\">" + Duration(e.medianSeconds) +
                   "</td></tr>\n";
        }
        out += "</tbody>\n</table>\n<p class=\"note\">Сначала самые трудные; упражнения, которые сделали меньше " +
               std::to_string(kFewestPupilsRanked) + " учеников, — в конце, серым.</p>\n";
        out += "<table class=\"grid\">\n<thead><tr><th class=\"name\">Ученик</th>";
        for (int page : lesson.pages) out += "<th>стр. " + std::to_string(page) + "</th>";
        out += "<th>Сделано</th></tr></thead>\n<tbody>\n";
        for (const LessonPupil& p : lesson.pupils) {
            out += "<tr><td class=\"name\">" + Escape(Named(p)) + "</td>";
            for (int page : lesson.pages) {
                const std::string mark = OutcomeMark(p, page);
                // The same marks as OutcomeMark gives, turned into the cell's class; whatever is
                // not empty, a dash or an ellipsis is an attempt's number and so solved.
                const char* tone = mark.empty() ? "absent" : mark == "—" ? "wrong" : mark == "…" ? "none" : "right";
                out += std::string("<td class=\"") + tone + "\">" + Escape(mark) + "</td>";
            }
            // A dash counts towards this number and an ellipsis does not: a row of "1", "—", "…"
            // reads "2 из 3".
            out += "<td class=\"number\">" + std::to_string(p.done) + " из " + std::to_string(lesson.pages.size()) +
                   "</td></tr>\n";
        }
        out += "</tbody>\n</table>\n";
        std::string notDone;
        for (const LessonPupil& p : lesson.pupils)
            if (NotDoneYet(lesson, p)) notDone += "<li>" + Escape(Named(p)) + ": " + Escape(DoneOf(p, lesson)) + "</li>\n";
        // The paragraph is closed before the list opens, since HTML allows no list inside a
        // paragraph.
        out += "<p>" + Escape(NotDoneTitle(lesson)) + ":" + (notDone.empty() ? " никого.</p>\n" : "</p>\n<ul>\n" + notDone + "</ul>\n");
        out += "</div>\n";
    }
    out += "</section>\n";
}
