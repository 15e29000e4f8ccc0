// Opening a lesson and turning its pages: the page reader, the page picture and the five
// navigation actions.
#pragma once

#include <string_view>

#include "lessons/lesson_state.h"

// Steps lessonPage one page forward or back within 1..pageCount and makes sure lessonLines
// holds that page, reading its file when another page is held. Only the first 20 characters
// of baseName name the file. A file that cannot be read is reported on standard error and
// leaves empty lines and the message of pageFault, shown in the page's place.
void ReadLessonFile(std::string_view baseName, int pageCount, bool forward);

// The page shown is one of the last five of the open lesson.
bool IsExercisePage();

// The exercise of the page shown is kept for the rest of the run as it stands now: turning
// away and back, or closing the lesson and opening it again, shows it so.
void KeepExercise();

// The page shown could not be read: its panel shows why, and it has no exercise.
bool PageUnreadable();

// The picture named by line 14 of the page held: after the first "|" on an exercise page (at
// most 100 characters), the whole line on a theory page (up to 255).
PageLine PagePictureName(const PageLines& lines, bool exercisePage);

// Loads the picture of the page held into pageTexture, in place of the picture before.
void LoadPagePicture();

// One action of the list (NavUp, NavDown, NavEnter) or of the open lesson (NavLeft,
// NavRight); an action of the other view does nothing. A page turn shows the new page's
// exercise as this run left it.
void LessonNavigate(NavAction action);
