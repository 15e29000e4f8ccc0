// The results window's lines.
#include "quiz/quiz_results.h"

#include "platform/cp1251.h"
#include "quiz/quiz_run.h"

namespace {

constexpr auto kRight = Cp1251("Правильных: ");
constexpr auto kWrong = Cp1251("Неправильных: ");
constexpr auto kPercent = Cp1251("Процент: ");
constexpr auto kNotFinished = Cp1251("Тест не завершён: отвечено ");
constexpr auto kOf = Cp1251(" из ");

constexpr int kFirstBaseline = 210;  // overlay units
constexpr int kLeading = 15;

std::string Counted(std::string_view label, int n) {
    return std::string(label) + std::to_string(n);
}

}  // namespace

std::vector<ResultLine> ResultLines(const RunScore& score) {
    std::vector<ResultLine> lines;
    const auto add = [&](ResultTone tone, std::string text) {
        // The baseline follows from the lines already added: the first stands at 210, the second
        // at 225, the fourth at 255.
        lines.push_back({kFirstBaseline + kLeading * static_cast<int>(lines.size()), tone, std::move(text)});
    };
    if (!score.finished) {
        // A run left after 4 of 10 questions ends this line with "4 из 10"; being first, it moves
        // the two counts down to 225 and 240.
        add(ResultTone::Summary, Counted(kNotFinished.View(), score.answered) + std::string(kOf.View()) +
                                     std::to_string(score.asked));
        add(ResultTone::Right, Counted(kRight.View(), score.right));
        add(ResultTone::Wrong, Counted(kWrong.View(), score.wrong));
        return lines;
    }
    add(ResultTone::Right, Counted(kRight.View(), score.right));
    add(ResultTone::Wrong, Counted(kWrong.View(), score.wrong));
    // The percentage is of the questions asked, not of those answered.
    add(ResultTone::Summary, Counted(kPercent.View(), score.percent) + "%");
    // Reached only by a finished run: MarkLine words any mark other than 3 to 5 as a 2, even the 0
    // of an unfinished one.
    add(ResultTone::Summary, std::string(MarkLine(score.mark)));
    return lines;
}
