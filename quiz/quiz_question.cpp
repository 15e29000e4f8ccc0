/*
 * Reads the test file afresh for each question and keeps the result in two globals, the parsed
 * question and the fault text.
 */
#include "quiz/quiz_question.h"

#include <cstdint>

#include "platform/data_file.h"
#include "state/app_state.h"
#include "state/fault_words.h"

Question testQuestion{};
FixedText<200> testFileFault{};

void ReadTestQuestion(std::string_view fileName, int number) {
    const DataFile file = ReadDataFile(fileName);
    testFileFault.Clear();
    if (file.fault != FaultNone) testFileFault.Assign(FileFaultMessage(file.fault, fileName));
    // Parsed even after a failed read, so the previous question does not stay behind.
    testQuestion = ParseQuestion(file.bytes, number);
}

void LoadQuestion(std::string_view fileName, int number) {
    ReadTestQuestion(fileName, number);
    if (testQuestion.questionNumber != number)
        app.questionNumber = static_cast<std::uint8_t>(testQuestion.questionNumber);
}
