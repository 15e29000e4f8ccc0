// The lessons' exercises written out: in the terminal's text, on the page and as the workbook's
// sheet «Упражнения», from the one LessonReport each (exercise_report.h).
#pragma once

#include <string>

#include "tools/journal/journal_report.h"
#include "tools/journal/report_sheets.h"

inline constexpr const char* kExercisesSheetName = "Упражнения";

// "решено с 1-й попытки 5 из 12 (42 %), со 2-й — 3 (25 %), с 3-й — 1 (8 %); не решено 3 (25 %)".
std::string LessonShares(const LessonReport& lesson);
// "Урок «2. Конус» (rot_con)".
std::string LessonHeading(const LessonReport& lesson);
// A pupil's outcome of an exercise as a cell of the grid: "1", "2", "3" (solved at that attempt),
// "—" (no attempts left), "…" (left unsolved), "" (never tried).
std::string OutcomeMark(const LessonPupil& pupil, int page);
// Whether a pupil is one "not done yet" lists: listed, and an exercise of the lesson not ended.
bool NotDoneYet(const LessonReport& lesson, const LessonPupil& pupil);

void AppendExercisesText(std::string& out, const ClassReport& report);
void AppendExercisesHtml(std::string& out, const ClassReport& report);
// The sheet of the lessons' exercises; none when the journal holds no exercise.
bool ExercisesSheet(const ClassReport& report, Sheet& sheet);
