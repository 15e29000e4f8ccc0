// Faults of the test files: the number of questions against what a run asks (a pool may hold
// more), the records as the program reads them,
// the capacities of question and options, the right option and the width of an option; and a
// warning when the right option stands in one place too often.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "quiz/question_file.h"
#include "quiz/quiz_run.h"
#include "render/text_layout.h"
#include "tools/content/content_check.h"
#include "tools/content/text_bytes.h"

namespace {

constexpr int kTestCount = 2;        // 1 polyhedra, 2 solids of revolution
constexpr int kOptionX = 25;         // overlay x where an option is drawn
constexpr int kScreenRight = 615;    // overlay x an option's drawn text may reach
constexpr int kRightPlaceShare = 3;  // a place right in more than one question in three is warned of

struct TestContext {
    ContentReport& report;
    std::string path;
    std::string_view bytes;
    std::vector<std::size_t> offsets;  // QuestionTextOffsets of the file
    std::vector<std::size_t> separators;  // SeparatorOffsets of the file
    int count = 0;                     // its markers
    LineIndex lines{{}};
    std::array<int, kOptionCount + 1> rightAt{};  // [k]: questions whose one right option is option k

    void Fault(int line, std::string message) { report.faults.push_back({path, line, std::move(message)}); }
};

void CheckText(TestContext& test, int line, const std::string& what, std::string_view text, std::size_t capacity) {
    if (text.size() >= capacity)
        test.Fault(line, what + " из " + std::to_string(capacity) + " знаков или длиннее: программа хранит только " +
                             std::to_string(capacity) + ", остальное пропадает");
    if (text.find("<Q") != std::string_view::npos)
        test.Fault(line, what + ": «<Q» в тексте программа считает началом нового вопроса");
    for (const std::string& problem : MarkupProblems(text)) test.Fault(line, what + ": " + problem);
    for (const std::string& problem : StyleProblems(text)) test.Fault(line, what + ": " + problem);
}

// What follows the closing separator up to the next question's "<Q": only line ends and
// spaces, or the program never shows it. Most often a ">" or "[" inside a question or an
// option, which the program takes for the start of the next option.
// The question of a number in 1..count, read without passing over the file again: reading every
// question stays linear in the file's size, whatever its separators.
Question QuestionOf(const TestContext& test, int number) {
    const auto n = static_cast<std::size_t>(number);
    const Question question = ParseQuestionAt(
        test.bytes, test.count, number, n <= test.offsets.size() ? test.offsets[n - 1] : test.bytes.size(), test.separators);
    test.report.separatorLookups += question.separatorLookups;
    return question;
}

void CheckAfterRecord(TestContext& test, const Question& q, int number) {
    const std::size_t nextText = number < q.count ? QuestionOf(test, number + 1).textOffset : test.bytes.size() + 3;
    const std::size_t next = nextText >= 3 ? nextText - 3 : 0;
    if (next <= q.endOffset) return;
    const std::string_view rest = test.bytes.substr(q.endOffset, next - q.endOffset);
    const std::size_t shown = rest.find_first_not_of(" \t\r\n");
    if (shown == std::string_view::npos) return;
    std::string_view excerpt = rest.substr(shown, 30);
    excerpt = excerpt.substr(0, excerpt.find_first_of("\r\n"));
    test.Fault(test.lines.Line(q.endOffset + shown),
               "после шестого разделителя записи идёт текст «" + Cp1251ToUtf8(excerpt) +
                   "», которого программа не покажет: знак «>» или «[» внутри вопроса или варианта делит запись "
                   "раньше времени");
}

void CheckQuestion(TestContext& test, int number) {
    const Question q = QuestionOf(test, number);
    const int line = test.lines.Line(q.textOffset);
    // The marker "<Q" is followed by one byte the program skips: a space, or a letter is lost.
    if (q.textOffset >= 3 && test.bytes.substr(q.textOffset - 3, 2) == "<Q" && test.bytes[q.textOffset - 1] != ' ')
        test.Fault(line, "после «<Q» программа пропускает один знак, здесь это " +
                             QuotedByte(static_cast<unsigned char>(test.bytes[q.textOffset - 1])) + ": нужен пробел");
    if (!q.closed) {
        test.Fault(line, "запись вопроса не закрыта: нужны шесть разделителей «>» или «[» (перед каждым из пяти "
                         "вариантов и после последнего)");
    }
    if (q.rightOptionCount == 1) ++test.rightAt[static_cast<std::size_t>(q.rightOption)];
    if (q.rightOptionCount == 0)
        test.Fault(line, "нет правильного варианта: ни один не начинается с «[»");
    else if (q.rightOptionCount > 1)
        test.Fault(line, "правильных вариантов " + std::to_string(q.rightOptionCount) + ": «[» должен быть один");

    CheckText(test, line, "вопрос", q.questionText.View(), QuestionText::capacity);
    // The question is broken at the first space from its 70th character on; a line that holds
    // more than 80 keeps only 80.
    const std::vector<QuestionLine> parts = BreakQuestionText(q.questionText.View());
    std::size_t kept = parts.size() - 1;  // the spaces the lines were broken at
    for (const QuestionLine& part : parts) kept += part.length;
    if (kept < q.questionText.length)
        test.Fault(line, "вопрос: в строке больше 80 знаков без пробела после 70-го, программа покажет только 80, "
                         "пропадёт " + std::to_string(q.questionText.length - kept) + ": поставьте пробел раньше");
    if (q.closed) CheckAfterRecord(test, q, number);
    for (std::size_t k = 1; k <= kOptionCount; ++k) {
        const std::string what = "вариант " + std::to_string(k);
        const std::string_view option = q.answerOptions[k].View();
        CheckText(test, line, what, option, OptionText::capacity);
        if (const int right = TextBlockRight(kOptionX, option); right > kScreenRight)
            test.Fault(line, what + " выходит за край экрана (конец на x = " + std::to_string(right) + ", край 615)");
        if (!q.closed) continue;  // the options after the cut are empty anyway
        if (option.empty()) test.Fault(line, what + " пуст");
        for (std::size_t j = 1; j < k; ++j)
            if (!option.empty() && q.answerOptions[j].View() == option)
                test.Fault(line, what + " совпадает с вариантом " + std::to_string(j));
    }
}

// The place that holds the right option in more than a third of the pool's questions: a pupil
// who has noticed it answers by the place, wherever the options are not shuffled.
void WarnOfAPlaceTooOftenRight(TestContext& test) {
    const auto most = std::max_element(test.rightAt.begin() + 1, test.rightAt.end());
    if (*most * kRightPlaceShare <= test.count) return;
    const int place = static_cast<int>(most - test.rightAt.begin());
    test.report.warnings.push_back(
        {test.path, 0,
         "верный вариант стоит на месте " + std::to_string(place) + " в " + std::to_string(*most) + " из " +
             std::to_string(test.count) + " " + std::string(Plural(test.count, "вопроса", "вопросов", "вопросов")) +
             ", больше трети: где варианты не перемешиваются (shuffle_options = no), ученик угадает ответ по месту; "
             "переставьте варианты в части вопросов"});
}

void CheckTestFile(ContentReport& report, int testNumber) {
    TestContext test{report, {}, {}, {}, {}};
    std::string bytes;
    report.testQuestions.push_back(0);
    if (const FileFault fault = ReadDataFile(TestFileName(testNumber).View(), test.path, bytes); fault != FaultNone) {
        test.Fault(0, "файл теста " + UnreadableFile(fault));
        return;
    }
    ++report.testsRead;
    test.bytes = bytes;
    if (const EncodingFault encoding = FindEncodingFault(bytes); encoding.line != 0) {
        test.Fault(encoding.line, encoding.message);
        return;
    }
    test.offsets = QuestionTextOffsets(bytes);
    test.separators = SeparatorOffsets(bytes);
    const Question first = ParseQuestion(bytes, 1);
    report.separatorLookups += first.separatorLookups;
    test.count = first.count;
    test.lines = LineIndex(bytes);

    const int count = test.count;
    report.testQuestions.back() = count;
    // A pool of more questions than a run asks is what a drawn test is made of; fewer would
    // come round to the first again, and more asked for than there are is not what the
    // settings say.
    if (count < report.test.draw.questions)
        test.Fault(0, "вопросов в файле " + std::to_string(count) + ", а тест задаёт " +
                          std::to_string(report.test.draw.questions));
    for (int number = 1; number <= count; ++number) CheckQuestion(test, number);
    WarnOfAPlaceTooOftenRight(test);
}

}  // namespace

void CheckTestFiles(ContentReport& report) {
    for (int test = 1; test <= kTestCount; ++test) CheckTestFile(report, test);
}
