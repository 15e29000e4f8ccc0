// The test screen's hit areas, from quiz_layout.h and the state.
#include <cstdlib>

#include "journal/journal.h"
#include "platform/keys.h"
#include "quiz/question_file.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_question.h"
#include "state/app_state.h"

HitTable TestHitAreas() {
    // The pupil's name is typed before the first question: a click would hand its keys to the
    // name field.
    if (journal.naming) return {};
    if (app.testFinished) return {HitArea({0, 0, 640, 480}, {kKeyEscape})};
    if (!testFileFault.Empty()) return {};
    HitTable table;
    for (int option = 1; option <= kOptionCount; ++option) {
        const int steps = option - app.selectedOption;
        if (steps == 0) table.push_back(HitArea(OptionBandRect(option), {kKeyEnter}));
        else table.push_back(HitArea::Repeated(OptionBandRect(option), steps < 0 ? kKeyUp : kKeyDown, std::abs(steps), 0));
    }
    return table;
}
