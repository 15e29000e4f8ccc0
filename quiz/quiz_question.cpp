#include "quiz/quiz_question.h"

#include <cstdint>

#include "app/app_state.h"
#include "platform/data_file.h"

Question testQuestion{};

void LoadQuestion(std::string_view fileName, int number) {
    testQuestion = ParseQuestion(ReadDataFile(fileName), number);
    if (testQuestion.questionNumber != number)
        app.questionNumber = static_cast<std::uint8_t>(testQuestion.questionNumber);
}
