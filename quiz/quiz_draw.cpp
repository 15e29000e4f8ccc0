// The draw of a run: splitmix64, questions drawn without repeats, Fisher-Yates shuffles of the options.
#include "quiz/quiz_draw.h"

#include <algorithm>
#include <utility>

std::uint64_t NextRandom(DrawRandom& random) {
    std::uint64_t z = (random.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomBelow(DrawRandom& random, int bound) {
    const auto range = static_cast<std::uint64_t>(bound);
    // The largest multiple of range that a 64-bit number can hold: numbers above it are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t x = NextRandom(random);
    while (x >= limit) x = NextRandom(random);
    return static_cast<int>(x % range);
}

int RunLength(int questions, int pool) {
    if (pool < 1) return 0;
    questions = std::clamp(questions, 1, kMaxTestQuestions);
    if (questions <= kTestQuestions) return questions;
    return std::max(kTestQuestions, std::min(questions, pool));
}

int DrawRun(OneBased<AskedQuestion, kMaxTestQuestions>& asked, int pool, const DrawRule& rule, std::uint64_t seed) {
    asked = {};
    const int length = RunLength(rule.questions, pool);
    DrawRandom random{seed};
    for (int i = 1; i <= length; ++i) {
        AskedQuestion& entry = asked[static_cast<std::size_t>(i)];
        if (!rule.randomOrder) {
            entry.fileNumber = static_cast<std::uint32_t>((i - 1) % pool + 1);
            continue;
        }
        // A pool shorter than the run is gone through whole, in a new order, before a question
        // comes again: a question is drawn anew while it is already in this round.
        const int roundStart = (i - 1) / pool * pool + 1;
        bool taken = true;
        while (taken) {
            entry.fileNumber = static_cast<std::uint32_t>(RandomBelow(random, pool) + 1);
            taken = false;
            for (int j = roundStart; j < i && !taken; ++j)
                taken = asked[static_cast<std::size_t>(j)].fileNumber == entry.fileNumber;
        }
    }
    for (int i = 1; i <= length; ++i) {
        auto& order = asked[static_cast<std::size_t>(i)].shownOrder;
        for (std::size_t k = 1; k <= kOptionCount; ++k) order[k] = static_cast<std::uint8_t>(k);
        if (!rule.shuffleOptions) continue;
        for (int k = kOptionCount; k > 1; --k)
            std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(RandomBelow(random, k) + 1)]);
    }
    return length;
}

void ShowOptionsInOrder(Question& question, const OneBased<std::uint8_t, kOptionCount>& shownOrder) {
    const OneBased<OptionText, kOptionCount> file = question.answerOptions;
    for (std::size_t k = 1; k <= kOptionCount; ++k) question.answerOptions[k] = file[shownOrder[k]];
}
