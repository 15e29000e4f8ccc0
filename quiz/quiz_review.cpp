// The review of a test run: read from the run's record and its test file, scrolled by
// question, laid out line by line for the test screen to draw.
#include "quiz/quiz_review.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/data_file.h"
#include "platform/keys.h"
#include "quiz/quiz_run.h"
#include "render/text_layout.h"
#include "state/app_state.h"
#include "state/fault_words.h"

TestReview testReview{};

namespace {

constexpr auto kHeading = Cp1251("Разбор теста: вопросы ");
constexpr auto kDash = Cp1251("–");
constexpr auto kOf = Cp1251(" из ");
constexpr auto kChosen = Cp1251("Ваш ответ: ");
constexpr auto kRight = Cp1251("Верный ответ: ");
constexpr auto kNoAnswer = Cp1251("нет ответа");
constexpr auto kNoneMarked = Cp1251("в файле не отмечен");
constexpr auto kNotReached = Cp1251("Не задано вопросов: ");
constexpr auto kNotReachedWhy = Cp1251(" (тест завершён досрочно)");
constexpr auto kKeys = Cp1251("Вверх, вниз — листать; Esc или F2 — к результатам");

constexpr int kLeft = 20;           // overlay units: where the lines start
constexpr int kIndent = 41;         // a question's further lines, and its answers
constexpr int kOptionX = kIndent + 7 * 14;  // the options, after the longer label
constexpr int kRightEdge = 630;     // overlay units the text may reach
constexpr int kHeadingY = 90;       // baselines
constexpr int kFirstY = 118;
constexpr int kLastY = 392;         // the lowest baseline of a question's line
constexpr int kKeysY = 410;
constexpr int kLeading = 19;
constexpr int kItemGap = 8;

std::string Number(int n) {
    return std::to_string(n);
}

// The lines of one item from baseline y: its question, the answer chosen and, where that is
// wrong, the right one. An option too long to follow its label goes on the next line.
std::vector<ReviewLine> ItemLines(const ReviewItem& item, int y) {
    std::vector<ReviewLine> lines;
    for (std::size_t i = 0; i < item.question.size(); ++i) {
        std::string text(item.question[i].View());
        if (i == 0) text = Number(item.place) + ". " + text;
        lines.push_back({i == 0 ? kLeft : kIndent, y, ReviewColour::White, text, true});
        y += kLeading;
    }
    const auto answer = [&](std::string_view label, std::string_view option, bool fromFile, ReviewColour colour) {
        lines.push_back({kIndent, y, ReviewColour::Grey, std::string(label), false});
        int x = kOptionX;
        if (fromFile && TextBlockRight(kOptionX, option) > kRightEdge) {
            y += kLeading;
            x = kIndent;
        }
        lines.push_back({x, y, colour, std::string(option), fromFile});
        y += kLeading;
    };
    if (item.answered)
        answer(kChosen.View(), item.chosen.View(), true, item.correct ? ReviewColour::Green : ReviewColour::Red);
    else
        answer(kChosen.View(), kNoAnswer.View(), false, ReviewColour::Red);
    if (!item.correct && testReview.showsRight) {
        if (item.right.Empty())
            answer(kRight.View(), kNoneMarked.View(), false, ReviewColour::Yellow);
        else
            answer(kRight.View(), item.right.View(), true, ReviewColour::Green);
    }
    return lines;
}

// The lines of the items from `top` that fit whole, and the number of the last one.
std::vector<ReviewLine> ItemsFrom(int top, int& last) {
    std::vector<ReviewLine> lines;
    int y = kFirstY;
    last = top - 1;
    for (int i = top; i <= static_cast<int>(testReview.items.size()); ++i) {
        const std::vector<ReviewLine> item = ItemLines(testReview.items[static_cast<std::size_t>(i - 1)], y);
        if (item.back().y > kLastY && i > top) break;
        lines.insert(lines.end(), item.begin(), item.end());
        y = item.back().y + kLeading + kItemGap;
        last = i;
    }
    return lines;
}

bool AllBelowShown() {
    int last = 0;
    ItemsFrom(testReview.top, last);
    return last >= static_cast<int>(testReview.items.size());
}

}  // namespace

void OpenTestReview() {
    testReview = TestReview{};
    testReview.shown = true;
    testReview.showsRight = testSettings.review;
    const FixedText<255> name = TestFileName(app.section);
    const DataFile file = ReadDataFile(name.View());
    if (file.fault != FaultNone) {
        testReview.fault.Assign(FileFaultMessage(file.fault, name.View()));
        return;
    }
    const std::vector<std::size_t> offsets = QuestionTextOffsets(file.bytes);
    // The questions answered, and the one on screen when the test was left early.
    const int shown = std::min(testRun.length, app.answersGiven + (app.answersGiven < testRun.length ? 1 : 0));
    testReview.notReached = testRun.length - shown;
    for (int place = 1; place <= shown; ++place) {
        const AskedQuestion& asked = testRun.asked[static_cast<std::size_t>(place)];
        ReviewItem item;
        item.place = place;
        item.answered = asked.chosen != 0;
        item.correct = asked.correct;
        if (asked.fileNumber >= 1 && asked.fileNumber <= offsets.size()) {
            const int count = static_cast<int>(offsets.size());
            const Question question =
                ParseQuestionAt(file.bytes, count, static_cast<int>(asked.fileNumber), offsets[asked.fileNumber - 1]);
            item.question = BreakQuestionText(question.questionText.View());
            if (item.answered) item.chosen = question.answerOptions[asked.chosen];
            if (asked.right != 0 && testReview.showsRight) item.right = question.answerOptions[asked.right];
        }
        testReview.items.push_back(std::move(item));
    }
}

void TestReviewKey(Key key) {
    if (key == kKeyF2 || key == kKeyEscape) {
        testReview.shown = false;
        return;
    }
    const Key move = NavigationKey(key);
    if (move == kKeyUp && testReview.top > 1) --testReview.top;
    if (move == kKeyDown && !AllBelowShown()) ++testReview.top;
}

std::vector<ReviewLine> ReviewScreenLines() {
    std::vector<ReviewLine> lines;
    if (!testReview.fault.Empty()) {
        int y = kFirstY;
        constexpr std::size_t kColumns = 86;  // characters of 7 units from x = 20 to the right edge
        for (const std::string& line : WrapWords(testReview.fault.View(), kColumns)) {
            lines.push_back({kLeft, y, ReviewColour::Red, line, false});
            y += kLeading;
        }
    } else {
        int last = 0;
        lines = ItemsFrom(testReview.top, last);
        const int count = static_cast<int>(testReview.items.size());
        std::string heading(kHeading.View());
        heading += Number(std::min(testReview.top, count)) + std::string(kDash.View()) + Number(last) +
                   std::string(kOf.View()) + Number(testRun.length);
        lines.insert(lines.begin(), {kLeft, kHeadingY, ReviewColour::Yellow, heading, false});
        if (last >= count && testReview.notReached > 0 && !lines.empty()) {
            const int y = lines.back().y + kLeading + kItemGap;
            if (y <= kLastY + kLeading)
                lines.push_back({kLeft, y, ReviewColour::Grey,
                                 std::string(kNotReached.View()) + Number(testReview.notReached) +
                                     std::string(kNotReachedWhy.View()),
                                 false});
        }
    }
    lines.push_back({kLeft, kKeysY, ReviewColour::Grey, std::string(kKeys.View()), false});
    return lines;
}
