// The draw of a run: how many questions a run asks of a pool, which ones in which order, and
// the order each question's options are shown in, as data from a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "quiz/quiz_draw.h"

namespace {

// Checks the draw as plain data: a pool size, a rule and a seed go in, and the list of asked
// questions comes out, so no test file is needed. DrawRun fills the places from 1 and returns the
// run's length, which RunLength works out from the number wanted and the pool. FileNumbers and
// Order turn its result into vectors that can be compared whole. The random cases go through fixed
// ranges of seeds and check what must hold for each draw, then what must turn up somewhere among
// them.
std::vector<int> FileNumbers(const OneBased<AskedQuestion, kMaxTestQuestions>& asked, int length) {
    std::vector<int> numbers;
    for (int i = 1; i <= length; ++i) numbers.push_back(static_cast<int>(asked[static_cast<std::size_t>(i)].fileNumber));
    return numbers;
}

// Element k - 1 of the result is the file's option shown at place k.
std::vector<int> Order(const AskedQuestion& entry) {
    std::vector<int> order;
    for (std::size_t k = 1; k <= kOptionCount; ++k) order.push_back(entry.shownOrder[k]);
    return order;
}

// The table follows one rule: the number wanted, at least 1, is cut to the larger of the pool and
// ten, then to kMaxTestQuestions. So 20 of 15 gives 15, but 20 of 4 gives 10. An empty pool gives
// 0 whatever is wanted.
TEST(TestDraw, HowManyARunAsks) {
    const struct {
        int questions, pool, length;
        const char* what;
    } cases[] = {
        {10, 30, 10, "ten of a pool of thirty"},
        {10, 10, 10, "a file of ten, as always"},
        {10, 3, 10, "a short file comes round: ten all the same"},
        {5, 30, 5, "fewer than ten"},
        {5, 3, 5, "fewer than ten of a short file"},
        {20, 30, 20, "more than ten, within the pool"},
        {20, 15, 15, "more than the pool: the pool"},
        {20, 4, 10, "more than ten of a short file: never fewer than ten"},
        {10, 0, 0, "no questions: no run"},
        {0, 30, 1, "below one: one"},
        {1000, 500, kMaxTestQuestions, "above the bound: the bound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunLength(c.questions, c.pool), c.length);
    }
}

TEST(TestDraw, FileOrderAsksTheFileFromItsFirstQuestionComingRound) {
    OneBased<AskedQuestion, kMaxTestQuestions> asked;
    EXPECT_EQ(DrawRun(asked, 30, DrawRule{10, false, false}, 1), 10);
    EXPECT_EQ(FileNumbers(asked, 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(DrawRun(asked, 4, DrawRule{10, false, false}, 2), 10);
    // Place i asks question (i - 1) % 4 + 1, so place 10 asks question 2.
    EXPECT_EQ(FileNumbers(asked, 10), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    for (int i = 1; i <= 10; ++i) {
        const AskedQuestion& entry = asked[static_cast<std::size_t>(i)];
        EXPECT_EQ(Order(entry), (std::vector<int>{1, 2, 3, 4, 5})) << "options unshuffled, question " << i;
        EXPECT_EQ(entry.chosen, 0);
        EXPECT_FALSE(entry.correct);
    }
    // Questions count from 1, so 0 marks a place that was not filled.
    EXPECT_EQ(asked[11].fileNumber, 0u) << "nothing past the run";
}

TEST(TestDraw, ARandomDrawAsksDifferentQuestionsOfThePoolAndComesFromItsSeed) {
    const DrawRule rule{10, true, false};
    OneBased<AskedQuestion, kMaxTestQuestions> asked;
    std::set<std::vector<int>> draws;
    std::set<int> reached;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ASSERT_EQ(DrawRun(asked, 30, rule, seed), 10);
        const std::vector<int> numbers = FileNumbers(asked, 10);
        // A set drops repeats, so ten numbers remain only if all ten differ.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 10u) << "no question twice, seed " << seed;
        for (int n : numbers) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 30);
            reached.insert(n);
        }
        draws.insert(numbers);
        // A fresh array, so that equal numbers come from the seed and not from what the first draw
        // left behind.
        OneBased<AskedQuestion, kMaxTestQuestions> again;
        DrawRun(again, 30, rule, seed);
        EXPECT_EQ(FileNumbers(again, 10), numbers) << "the same seed, the same run";
    }
    EXPECT_EQ(reached.size(), 30u) << "every question of the pool can be asked";
    // Two seeds may draw the same run by chance, so a few repeats are allowed. The seeds are
    // fixed, so the outcome does not change from one test run to the next.
    EXPECT_GT(draws.size(), 190u) << "runs differ from seed to seed";
}

// A pool shorter than the run: each round asks every question once, in an order of its own.
TEST(TestDraw, ARandomDrawOfAShortPoolAsksItWholeBeforeAQuestionComesAgain) {
    OneBased<AskedQuestion, kMaxTestQuestions> asked;
    // Two rounds may happen to share an order, one time in six for three questions, so a single
    // seed where they differ is enough.
    bool roundsDiffer = false;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        ASSERT_EQ(DrawRun(asked, 3, DrawRule{10, true, false}, seed), 10);
        const std::vector<int> n = FileNumbers(asked, 10);
        for (int round = 0; round < 3; ++round) {
            // Round 1 takes elements 3 to 5, the places 4 to 6 of the run.
            std::vector<int> part(n.begin() + round * 3, n.begin() + round * 3 + 3);
            std::sort(part.begin(), part.end());
            EXPECT_EQ(part, (std::vector<int>{1, 2, 3})) << "seed " << seed << ", round " << round + 1;
        }
        // The tenth question opens a fourth round that ends there, so only its range can be
        // checked.
        EXPECT_GE(n[9], 1);
        EXPECT_LE(n[9], 3);
        if (!std::equal(n.begin(), n.begin() + 3, n.begin() + 3)) roundsDiffer = true;
    }
    EXPECT_TRUE(roundsDiffer);
}

TEST(TestDraw, ShuffledOptionsAreAnOrderOfTheFiveThatPutsEachOptionEverywhere) {
    OneBased<AskedQuestion, kMaxTestQuestions> asked;
    std::set<int> placesOfOption2;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        DrawRun(asked, 30, DrawRule{10, false, true}, seed);
        EXPECT_EQ(FileNumbers(asked, 3), (std::vector<int>{1, 2, 3})) << "the questions keep file order";
        for (int i = 1; i <= 10; ++i) {
            std::vector<int> order = Order(asked[static_cast<std::size_t>(i)]);
            // This must come before the sort, which loses the places. Were option 2 missing, find
            // would return the end and give place 6, which the last check refuses.
            placesOfOption2.insert(static_cast<int>(std::find(order.begin(), order.end(), 2) - order.begin()) + 1);
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
        }
    }
    EXPECT_EQ(placesOfOption2, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(TestDraw, OptionsShownInTheirOrderCarryTheRightAnswerWithThem) {
    Question question;
    for (std::size_t k = 1; k <= kOptionCount; ++k) question.answerOptions[k].Assign(std::string(1, static_cast<char>('a' + k - 1)));
    question.rightAnswer.Assign("b");
    // Each number names the file's option for that place: place 1 gets option 3, "c". Place 3
    // needs option 1 after place 1 has been given a new text, so the old texts must outlast the
    // first assignment.
    ShowOptionsInOrder(question, {{3, 5, 1, 2, 4}});
    std::string shown;
    for (std::size_t k = 1; k <= kOptionCount; ++k) shown += question.answerOptions[k].View();
    EXPECT_EQ(shown, "ceabd");
    // The right answer is kept as text, not as a place, so it still matches "b" after the move
    // from place 2 to place 4.
    EXPECT_EQ(question.answerOptions[4].View(), question.rightAnswer.View());
}

TEST(TestDraw, RandomBelowStaysInItsBoundAndReachesEveryNumber) {
    DrawRandom random{42};
    for (int bound : {1, 2, 5, 7, 30}) {
        std::vector<int> seen(static_cast<std::size_t>(bound));
        for (int i = 0; i < 2000; ++i) {
            const int x = RandomBelow(random, bound);
            // ASSERT, because x is used as an index just below and a number out of bounds would
            // write outside the vector.
            ASSERT_GE(x, 0);
            ASSERT_LT(x, bound);
            ++seen[static_cast<std::size_t>(x)];
        }
        // Half the even share, in whole numbers: for bound 30 each number must come up more than
        // 33 times, where about 67 are expected.
        for (int count : seen) EXPECT_GT(count, 2000 / bound / 2) << "bound " << bound;
    }
}

}  // namespace
