// The test screen's hit areas, from quiz_layout.h and the state.
#include "journal/journal.h"
#include "platform/keys.h"
#include "quiz/question_file.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_review.h"
#include "state/app_state.h"

HitTable TestHitAreas() {
    // The pupil's name is typed before the first question: a click would hand its keys to the
    // name field.
    if (journal.naming) return {};
    if (testReview.shown) return {HitArea({0, 0, 640, 480}, {kKeyEscape})};
    if (app.testFinished) return {HitArea(kResultsExitButton, {kKeyEscape}), HitArea(kResultsReviewButton, {kKeyF2})};
    if (!testFileFault.Empty()) return {};
    HitTable table;
    for (int option = 1; option <= kOptionCount; ++option) {
        const bool picked = option == app.selectedOption && app.optionPicked;
        table.push_back(HitArea(OptionBandRect(option), {picked ? kKeyEnter : kKeyDigit1 + option - 1}));
    }
    table.push_back(HitArea(kAnswerButton, {kKeyEnter}));
    return table;
}
