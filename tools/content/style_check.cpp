// The house style of the lessons and tests, where a program can see it: the title line of a
// page, the exercise's number in it, the answer instruction, the formula lines, the ellipsis
// and the minus sign. README's part for teachers describes the whole style.
#include <string>

#include "platform/cp1251.h"
#include "tools/content/content_check.h"

namespace {

constexpr auto kTitleStart = Cp1251("<Y");
constexpr auto kExerciseTitle = Cp1251("<YЗадача ");
constexpr auto kAnswerInstruction = Cp1251("<CОтвет: ");
constexpr std::size_t kFormulaIndent = 6;

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Whether a " - " stands outside symbol mode, where the hyphen is drawn as a hyphen.
bool HyphenAsMinus(std::string_view text) {
    bool symbol = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') symbol = !symbol;
        if (!symbol && text[i] == '-' && i > 0 && i + 1 < text.size() && text[i - 1] == ' ' && text[i + 1] == ' ')
            return true;
    }
    return false;
}

// A displayed formula: six spaces, then the whole formula in green, and no full stop or comma
// after it, as in «      <GV = abc>».
std::string FormulaLineProblem(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == 0 || start == std::string_view::npos || line.substr(start, 2) != "<G") return {};
    if (start != kFormulaIndent)
        return "строка формулы начинается с " + std::to_string(start) + " пробелов, а пишется с 6";
    if (line.back() != '>') return "строка формулы кончается не на «>»: формула вся зелёная, текст после неё — на другой строке";
    const char before = line.size() >= 2 ? line[line.size() - 2] : ' ';
    if (before == '.' || before == ',') return "строка формулы без точки и запятой в конце";
    return {};
}

}  // namespace

std::vector<std::string> StyleProblems(std::string_view text) {
    std::vector<std::string> problems;
    if (text.find("...") != std::string_view::npos)
        problems.push_back("многоточие пишется одним знаком «…», а не тремя точками");
    if (HyphenAsMinus(text))
        problems.push_back("« - »: минус пишется знаком шрифта Symbol «#-#», дефис выглядит короче");
    return problems;
}

std::vector<PageStyleFault> PageStyleProblems(const PageLines& lines, int exerciseNumber) {
    std::vector<PageStyleFault> faults;
    const std::string_view title = lines[1].View();
    if (!StartsWith(title, kTitleStart.View()) || title.back() != '>' ||
        title.find('>') != title.size() - 1)
        faults.push_back({1, "первая строка — заголовок: вся жёлтая, «<Y…>», без другой разметки цвета"});
    else if (exerciseNumber != 0) {
        const std::string expected = std::string(kExerciseTitle.View()) + std::to_string(exerciseNumber) + ". ";
        if (!StartsWith(title, expected))
            faults.push_back({1, "заголовок упражнения пишется «Задача " + std::to_string(exerciseNumber) +
                                     ". Тема»: это упражнение " + std::to_string(exerciseNumber) + " урока"});
    } else if (StartsWith(title, kExerciseTitle.View())) {
        faults.push_back({1, "страница теории, а заголовок «Задача …»"});
    }

    bool instruction = false;
    for (std::size_t i = 1; i < kPageLineCount; ++i) {
        const std::string_view line = lines[i].View();
        if (const std::string problem = FormulaLineProblem(line); !problem.empty())
            faults.push_back({static_cast<int>(i), problem});
        if (StartsWith(line, kAnswerInstruction.View())) instruction = true;
    }
    if (exerciseNumber != 0 && !instruction)
        faults.push_back({0, "нет строки «<CОтвет: …>», которая говорит, в каком виде записать ответ"});
    return faults;
}

std::vector<PageStyleFault> SolutionStyleProblems(const SolutionLines& lines) {
    std::vector<PageStyleFault> faults;
    for (std::size_t i = 1; i <= kSolutionLineCount; ++i)
        if (const std::string problem = FormulaLineProblem(lines[i].View()); !problem.empty())
            faults.push_back({static_cast<int>(kSolutionFirstLine + i - 1), problem});
    return faults;
}
