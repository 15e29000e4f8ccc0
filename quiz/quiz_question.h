// The question on the test screen: read from its test file on every change of question, so
// that no part of a test file is held between two questions.
#pragma once

#include <string_view>

#include "quiz/question_file.h"

// The question shown and scored: its text, the five options and the right answer.
extern Question testQuestion;

// Reads question number of the test file into testQuestion. A number out of range is brought
// into it (above the count: 1, below 1: the last) and written back to app.questionNumber. A
// file that cannot be read is reported on standard error (see ReadDataFile), leaves an empty
// question and the message of testFileFault.
void LoadQuestion(std::string_view fileName, int number);

// The same without writing back: the run keeps its own place in app.questionNumber and asks
// for the question by its number in the file.
void ReadTestQuestion(std::string_view fileName, int number);

// Why the test file could not be read, in Windows-1251; empty when the question was read.
// The test screen shows it in the question's place, with no options.
extern FixedText<200> testFileFault;
