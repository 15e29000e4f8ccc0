// The answer field: open, typed, checked against line 14 of the page, three attempts.
#include "lessons/exercise.h"

#include "app/app_state.h"
#include "lessons/lesson_pages.h"
#include "platform/cp1251.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "platform/text_case.h"

namespace {

constexpr int kAnswerLeft = 245;   // overlay units: start of the field's text
constexpr int kCharWidth = 7;      // overlay units: pen advance of the field's font
constexpr auto kAnswerLabel = Cp1251("Ответ:");  // six characters before the typed answer
constexpr auto kAttempt = Cp1251("Попытка ");
constexpr auto kOfThree = Cp1251(" из 3");
// "С 1-й попытки", but "Со 2-й": the preposition takes "о" before the cluster of "второй".
constexpr auto kRightAtAttempt1 = Cp1251("Ответ: Верно. С 1-й попытки");
constexpr auto kRightAtAttempt2 = Cp1251("Ответ: Верно. Со 2-й попытки");
constexpr auto kRightAtAttempt3 = Cp1251("Ответ: Верно. С 3-й попытки");
constexpr auto kWrong = Cp1251("Ответ: Неверно. ");
constexpr auto kNoAttemptsLeft = Cp1251("Ответ: Попытки кончились...");
constexpr auto kHint = Cp1251("Подсказка: Нажмите ENTER, чтобы ввести ответ");

std::string Text(std::string_view a, int n, std::string_view b) {
    std::string text(a);
    text += std::to_string(n);
    text += b;
    return text;
}

std::string_view RightAtAttempt(int attempt) {
    switch (attempt) {
    case 1: return kRightAtAttempt1.View();
    case 2: return kRightAtAttempt2.View();
    default: return kRightAtAttempt3.View();
    }
}

// Spaces before and after the typed answer are not part of it.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

void CheckAnswer() {
    lesson.exerciseTyping = false;
    const ExpectedAnswerText expected = ExpectedAnswer(lesson.lessonLines[kPageLineCount].View());
    AnswerInput typed;
    for (char c : TrimSpaces(lesson.exerciseInput.View()))
        typed.Append(static_cast<char>(SystemLowerCase(static_cast<unsigned char>(c))));
    lesson.exerciseInput = typed;
    if (lesson.exerciseInput.View() == expected.View()) {
        lesson.exerciseVerdict = VerdictRight;
    } else {
        lesson.exerciseVerdict = VerdictWrong;
        ++lesson.exerciseFailures;
    }
    lesson.exerciseInput.Clear();
}

}  // namespace

bool FieldTakesCharacters() {
    return lesson.exerciseFailures < kExerciseAttempts && lesson.exerciseVerdict != VerdictRight;
}

bool AnswerFieldOpen() {
    return lesson.exerciseTyping && FieldTakesCharacters() && !PageUnreadable();
}

int ExerciseKey(int key) {
    if (IsExercisePage() && !PageUnreadable() && !lesson.exerciseTyping && key == kKeyEnter && app.lessonOpen) {
        lesson.exerciseTyping = true;
        return 0;
    }
    if (!lesson.exerciseTyping) return key;
    // From here the field is open and takes every key; a special key is no key to it.
    const int fieldKey = FieldKey(key, keyOrigin);
    if (fieldKey == kKeyEscape && FieldTakesCharacters()) {
        // Closes the field unchecked: no attempt is spent, and the next Escape leaves the page.
        lesson.exerciseTyping = false;
        lesson.exerciseInput.Clear();
        return 0;
    }
    if (fieldKey == kKeyBackspace) {
        lesson.exerciseInput.RemoveLast();
        return 0;
    }
    if (fieldKey == kKeyEnter) {
        // A second Enter before the next frame on a solved or exhausted exercise would
        // check an empty answer: it only closes the flag, as that frame would have.
        if (FieldTakesCharacters())
            CheckAnswer();
        else
            lesson.exerciseTyping = false;
        return key;
    }
    if (!FieldTakesCharacters()) return key;
    if (TypesCharacter(fieldKey)) lesson.exerciseInput.Append(static_cast<char>(fieldKey));
    return 0;
}

ExerciseArea DecideExerciseArea() {
    ExerciseArea area;
    if (lesson.exerciseTyping && FieldTakesCharacters() && !PageUnreadable()) {
        area.kind = ExerciseArea::Field;
        // The line holds 255 characters, the label included.
        AnswerInput answer;
        answer.Append(kAnswerLabel.View());
        answer.Append(lesson.exerciseInput.View());
        area.answerLine.assign(answer.View());
        area.attemptLine = Text(kAttempt.View(), lesson.exerciseFailures + 1, kOfThree.View());
        const int typed = static_cast<int>(kAnswerLabel.length + lesson.exerciseInput.length);
        area.caretX = kAnswerLeft + kCharWidth * typed;
        return area;
    }
    if (!IsExercisePage() || PageUnreadable()) {
        lesson.exerciseTyping = false;
        return area;
    }
    area.kind = ExerciseArea::Line;
    switch (lesson.exerciseVerdict) {
    case VerdictRight:
        area.line = RightAtAttempt(lesson.exerciseFailures + 1);
        area.tone = ExerciseArea::Right;
        lesson.exerciseTyping = false;
        break;
    case VerdictWrong:
        lesson.exerciseTyping = false;
        area.line = lesson.exerciseFailures < kExerciseAttempts ? kWrong.View() : kNoAttemptsLeft.View();
        area.tone = ExerciseArea::Wrong;
        break;
    case VerdictNone:
        if (lesson.exerciseFailures < kExerciseAttempts)
            area.line = kHint.View();
        break;
    }
    return area;
}
