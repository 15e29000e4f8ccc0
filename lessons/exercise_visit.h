// An exercise's record in the class journal, one a visit of its page: the visit begins when the
// page is shown and ends when the pupil leaves it (turns the page, closes the lesson, gives the
// desk to another pupil, or closes the program); the record is written then, once, when the
// visit checked an answer or showed the worked solution, and holds the exercise as it stands at
// that moment: solved at attempt 1, 2 or 3, or not solved with its wrong answers, whether the
// solution was shown in the visit, and the visit's seconds. A visit to the viewer and back is
// part of the visit. Nothing of it shows on the page; with the journal off nothing is recorded.
#pragma once

// Once a frame of the lesson screen, and before a key acts on an exercise: the exercises kept
// belong to the pupil named (another pupil starts every exercise fresh), and an exercise page
// shown has its visit open.
void OpenExerciseVisit();

// The visit of the page shown, if one is open, ends: its record is written when it has one.
void EndExerciseVisit();

// An answer was checked (an attempt spent, or the right answer given); the worked solution was
// shown.
void NoteExerciseAnswered();
void NoteSolutionShown();
