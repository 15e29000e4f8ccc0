// The typed-answer exercise of an exercise page: the keys of the answer field, the check of
// the answer, the worked solution's key, and what the exercise area shows.
#pragma once

#include <string>

#include "platform/keys.h"

// The first stage of the lesson screen's keys. Returns key 0 when the answer field took the key,
// else the key unchanged. Enter opens the field on an exercise page that could be read; in the
// field every key with a glyph is typed (the control codes and every special key are taken and
// dropped: platform/field_keys.h), Backspace removes the last character,
// Escape closes the field without a check, and Enter checks the answer without its leading and
// trailing spaces (and still goes on). A wrong answer, while attempts are left, comes back
// selected when the field opens again: a character typed replaces it, Backspace removes it, and
// Enter on it closes the field spending no attempt. The field takes as many characters as it
// shows. Once the exercise is over (solved, or no attempts left) on a page with a worked
// solution, F2 shows the solution in place of the page text; F2 or Escape goes back to the page.
Key ExerciseKey(Key key);

// The exercise of this page can still be answered: neither solved nor out of attempts.
bool FieldTakesCharacters();
// The answer field is open and takes the typed characters.
bool AnswerFieldOpen();

// What the exercise area shows on a frame: nothing (a theory page), the open field with the
// answer and the attempt line, or the field picture with one line.
struct ExerciseArea {
    enum Kind { Nothing, Field, Line };
    Kind kind = Nothing;
    std::string answerLine;   // Field: "Ответ:" and the typed answer, white, drawn as typed (no markup)
    std::string attemptLine;  // Field: "Попытка n из 3", in the page's text colour
    std::string line;         // Line: the hint or the verdict; may be empty
    // Line: the hint in the page's text colour, a right answer green, a wrong one and the end
    // of the attempts red.
    enum Tone { Plain, Right, Wrong };
    Tone tone = Plain;
    std::string offerLine;    // Line: how to reach the worked solution or leave it; may be empty
    int caretX = 0;           // Field: left edge of the caret block
    // Field: the answer kept from a wrong check, selected, from selectionX over selectionWidth
    // overlay units; no width, nothing selected.
    int selectionX = 0;
    int selectionWidth = 0;
};

// The exercise area of a frame, as the state stands; changes nothing.
ExerciseArea DecideExerciseArea();

// Once a frame, before the frame is decided: the field closes where none is to be shown (Enter
// on a solved or exhausted exercise sets the flag, and the next frame clears it again), and off
// a page with an exercise so does the worked solution's view.
void AdvanceExercise();
