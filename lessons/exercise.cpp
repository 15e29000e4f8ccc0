// The answer field: open, typed, checked against line 14 of the page, three attempts.
#include "lessons/exercise.h"

#include <vector>

#include "base/trim.h"
#include "lessons/answer_match.h"
#include "lessons/lesson_pages.h"
#include "platform/cp1251.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "platform/text_case.h"
#include "state/app_state.h"

namespace {

constexpr auto kAnswerLabel = Cp1251("Ответ: ");  // before the typed answer
static_assert(kAnswerLabel.length == kAnswerLabelCharacters);
constexpr auto kAttempt = Cp1251("Попытка ");
constexpr auto kOfThree = Cp1251(" из 3");
// "С 1-й попытки", but "Со 2-й": the preposition takes "о" before the cluster of "второй".
constexpr auto kRightAtAttempt1 = Cp1251("Ответ: Верно. С 1-й попытки");
constexpr auto kRightAtAttempt2 = Cp1251("Ответ: Верно. Со 2-й попытки");
constexpr auto kRightAtAttempt3 = Cp1251("Ответ: Верно. С 3-й попытки");
constexpr auto kWrong = Cp1251("Ответ: Неверно. Осталось попыток: ");
constexpr auto kNoAttemptsLeft = Cp1251("Ответ: Попытки кончились…");
constexpr auto kHint = Cp1251("Подсказка: нажмите Enter, чтобы ввести ответ");
constexpr auto kSolutionOffer = Cp1251("F2 — разбор решения");
constexpr auto kSolutionBack = Cp1251("F2 или Esc — назад к задаче");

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

// A wrong answer stays in the field as it was typed, selected, for the next attempt: the pupil
// mends it or types over it. The answer the check judged is kept as long as it stays selected,
// and checking it again spends no attempt.
void CheckAnswer() {
    lesson.exerciseTyping = false;
    if (lesson.exerciseSelected) return;
    const std::vector<ExpectedAnswerText> expected = ExpectedAnswers(lesson.lessonLines[kPageLineCount].View());
    AnswerInput typed;
    // Spaces before and after the typed answer are not part of it.
    for (char c : TrimSpaces(lesson.exerciseInput.View()))
        typed.Append(static_cast<char>(SystemLowerCase(static_cast<unsigned char>(c))));
    if (AnswerMatchesAny(typed.View(), expected)) {
        lesson.exerciseVerdict = VerdictRight;
    } else {
        lesson.exerciseVerdict = VerdictWrong;
        ++lesson.exerciseFailures;
    }
    lesson.exerciseSelected =
        lesson.exerciseVerdict == VerdictWrong && FieldTakesCharacters() && !lesson.exerciseInput.Empty();
    if (!lesson.exerciseSelected) lesson.exerciseInput.Clear();
    KeepExercise();
}

// The exercise is over (solved, or no attempts left) on a page that carries a solution.
bool SolutionOffered() {
    return IsExercisePage() && !PageUnreadable() && !FieldTakesCharacters() && HasSolution(lesson.lessonSolution);
}

// F2 shows the worked solution once it is offered; F2 or Escape goes back to the page.
Key SolutionKey(Key key) {
    const bool f2 = key == kKeyF2;
    if (lesson.solutionShown && (f2 || key == kKeyEscape)) {
        lesson.solutionShown = false;
        return 0;
    }
    if (!lesson.solutionShown && f2 && SolutionOffered()) {
        lesson.solutionShown = true;
        return 0;
    }
    return key;
}

}  // namespace

bool FieldTakesCharacters() {
    return lesson.exerciseFailures < kExerciseAttempts && lesson.exerciseVerdict != VerdictRight;
}

bool AnswerFieldOpen() {
    return lesson.exerciseTyping && FieldTakesCharacters() && !PageUnreadable();
}

Key ExerciseKey(Key key) {
    key = SolutionKey(key);
    if (IsExercisePage() && !PageUnreadable() && !lesson.exerciseTyping && key == kKeyEnter && app.lessonOpen) {
        lesson.exerciseTyping = true;
        return 0;
    }
    if (!lesson.exerciseTyping) return key;
    // From here the field is open and takes every key; a special key is no key to it.
    const int fieldKey = FieldKey(key);
    if (fieldKey == kKeyEscape && FieldTakesCharacters()) {
        // Closes the field unchecked: no attempt is spent, and the next Escape leaves the page.
        lesson.exerciseTyping = false;
        lesson.exerciseInput.Clear();
        lesson.exerciseSelected = false;
        return 0;
    }
    if (fieldKey == kKeyBackspace) {
        if (lesson.exerciseSelected)
            lesson.exerciseInput.Clear();
        else
            lesson.exerciseInput.RemoveLast();
        lesson.exerciseSelected = false;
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
    if (!TypesCharacter(fieldKey)) return 0;
    // The first character typed over the answer kept selected replaces it.
    if (lesson.exerciseSelected) {
        lesson.exerciseInput.Clear();
        lesson.exerciseSelected = false;
    }
    // The field takes no more than it shows.
    if (lesson.exerciseInput.length < kAnswerFieldCharacters) lesson.exerciseInput.Append(static_cast<char>(fieldKey));
    return 0;
}

void AdvanceExercise() {
    if (AnswerFieldOpen()) return;
    if (!IsExercisePage() || PageUnreadable()) {
        lesson.exerciseTyping = false;
        lesson.solutionShown = false;
        return;
    }
    if (lesson.exerciseVerdict != VerdictNone) lesson.exerciseTyping = false;
}

ExerciseArea DecideExerciseArea() {
    ExerciseArea area;
    if (AnswerFieldOpen()) {
        area.kind = ExerciseArea::Field;
        area.answerLine.assign(kAnswerLabel.View());
        area.answerLine.append(lesson.exerciseInput.View());
        area.attemptLine = Text(kAttempt.View(), lesson.exerciseFailures + 1, kOfThree.View());
        const int typed = static_cast<int>(kAnswerLabel.length + lesson.exerciseInput.length);
        area.caretX = kAnswerTextX + kAnswerCharWidth * typed;
        if (lesson.exerciseSelected && !lesson.exerciseInput.Empty()) {
            area.selectionX = kAnswerTextX + kAnswerCharWidth * static_cast<int>(kAnswerLabel.length);
            area.selectionWidth = kAnswerCharWidth * static_cast<int>(lesson.exerciseInput.length);
        }
        return area;
    }
    if (!IsExercisePage() || PageUnreadable()) return area;
    area.kind = ExerciseArea::Line;
    switch (lesson.exerciseVerdict) {
    case VerdictRight:
        area.line = RightAtAttempt(lesson.exerciseFailures + 1);
        area.tone = ExerciseArea::Right;
        break;
    case VerdictWrong:
        area.line = lesson.exerciseFailures < kExerciseAttempts
                        ? Text(kWrong.View(), kExerciseAttempts - lesson.exerciseFailures, "")
                        : std::string(kNoAttemptsLeft.View());
        area.tone = ExerciseArea::Wrong;
        break;
    case VerdictNone:
        if (lesson.exerciseFailures < kExerciseAttempts)
            area.line = kHint.View();
        break;
    }
    if (SolutionOffered()) area.offerLine = lesson.solutionShown ? kSolutionBack.View() : kSolutionOffer.View();
    return area;
}
