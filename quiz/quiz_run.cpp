// A run of a test: its start and draw, the question of the run loaded, the percentage and the mark.
#include "quiz/quiz_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "base/steady_time.h"
#include "platform/cp1251.h"
#include "platform/data_file.h"
#include "quiz/quiz_question.h"
#include "state/app_state.h"
#include "state/fault_words.h"

TestRun testRun{};
TestSettings testSettings{};
RunSeeds runSeeds{};

namespace {

constexpr int kHeaderDigitWidth = 7;  // overlay units of a digit of the question number

constexpr auto kMark5 = Cp1251("Ваша оценка: 5 (отлично)");
constexpr auto kMark4 = Cp1251("Ваша оценка: 4 (хорошо)");
constexpr auto kMark3 = Cp1251("Ваша оценка: 3 (удовлетворительно)");
constexpr auto kMark2 = Cp1251("Ваша оценка: 2 (неудовлетворительно)");
constexpr auto kNoQuestionsBefore = Cp1251("В тесте нет вопросов: в файле ");
constexpr auto kNoQuestionsAfter = Cp1251(" нет ни одного.");

std::uint64_t NextRunSeed() {
    if (!runSeeds.seeded) {
        std::random_device device;
        const auto clock = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        runSeeds.random.state = (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ clock;
        runSeeds.seeded = true;
    }
    return NextRandom(runSeeds.random);
}

// A file with no question record: said as a file that cannot be read is, and not graded.
void ReportNoQuestions(std::string_view name) {
    std::fprintf(stderr, "No questions in the test file: %.*s\n", static_cast<int>(name.size()), name.data());
    std::fflush(stderr);
    testFileFault.Assign(kNoQuestionsBefore.View());
    testFileFault.Append(name);
    testFileFault.Append(kNoQuestionsAfter.View());
}

}  // namespace

void FixRunSeeds(std::uint64_t seed) {
    runSeeds.random.state = seed;
    runSeeds.seeded = true;
}

void TakeTestSeed() {
    if (const char* seed = std::getenv("VELLOMIR_TEST_SEED")) FixRunSeeds(std::strtoull(seed, nullptr, 10));
}

void StartTestRun() {
    app.questionNumber = 1;
    app.answersGiven = 0;
    app.optionPicked = false;
    app.testFinished = false;
    app.screen = ScreenTest;
    testRun = TestRun{};
    testQuestion = Question{};
    testFileFault.Clear();
    const FixedText<255> name = TestFileName(app.section);
    const DataFile file = ReadDataFile(name.View());
    if (file.fault != FaultNone) {
        testFileFault.Assign(FileFaultMessage(file.fault, name.View()));
        return;
    }
    const std::vector<std::size_t> offsets = QuestionTextOffsets(file.bytes);
    if (offsets.empty()) {
        ReportNoQuestions(name.View());
        return;
    }
    testRun.pool = static_cast<int>(offsets.size());
    testRun.seed = NextRunSeed();
    testRun.length = DrawRun(testRun.asked, testRun.pool, testSettings.draw, testRun.seed);
    for (int i = 1; i <= testRun.length; ++i) {
        AskedQuestion& entry = testRun.asked[static_cast<std::size_t>(i)];
        entry.right = static_cast<std::uint8_t>(
            ParseQuestionAt(file.bytes, testRun.pool, static_cast<int>(entry.fileNumber), offsets[entry.fileNumber - 1])
                .rightOption);
    }
    testRun.startedMs = SteadyMs();
    LoadTestQuestion();
}

void LoadTestQuestion() {
    AskedQuestion& entry = testRun.asked[app.questionNumber];
    ReadTestQuestion(TestFileName(app.section).View(), static_cast<int>(entry.fileNumber));
    if (!testFileFault.Empty()) return;
    // The file may have been changed since the run started: the question read is the one scored.
    entry.fileNumber = static_cast<std::uint32_t>(testQuestion.questionNumber);
    entry.right = static_cast<std::uint8_t>(testQuestion.rightOption);
    ShowOptionsInOrder(testQuestion, entry.shownOrder);
}

std::span<const AskedQuestion> TestRunAsked() {
    return {testRun.asked.items.data(), static_cast<std::size_t>(testRun.length)};
}

bool TestRunFinished() {
    return testRun.length > 0 && app.answersGiven == testRun.length;
}

RunScore TestRunScore() {
    return ScoreRun(TestRunAsked(), TestRunFinished(), testSettings.marks);
}

bool IsRightAnswer(std::string_view chosen, std::string_view rightAnswer) {
    // Same length and bytes, line breaks included; a question with no right option (or an
    // empty one) has no answer an empty option could give.
    return !rightAnswer.empty() && chosen == rightAnswer;
}

int HeaderShift(int questionNumber) {
    return kHeaderDigitWidth * (static_cast<int>(std::to_string(questionNumber).size()) - 1);
}

std::string_view MarkLine(int mark) {
    switch (mark) {
    case 5: return kMark5.View();
    case 4: return kMark4.View();
    case 3: return kMark3.View();
    default: return kMark2.View();
    }
}
