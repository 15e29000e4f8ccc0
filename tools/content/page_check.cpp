// Faults of the lesson pages: the file and its lines, the width of the text on the panel and
// beside the answer field, the expected answer and the page picture.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "lessons/answer_match.h"
#include "lessons/lesson_table.h"
#include "lessons/page_file.h"
#include "platform/cp1251.h"
#include "platform/data_path.h"
#include "platform/keyboard_layout.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "render/text_layout.h"
#include "tools/content/content_check.h"
#include "tools/content/text_bytes.h"

namespace {

constexpr int kTextX = 20;          // overlay x where the page lines start
constexpr int kPanelRight = 615;    // overlay x the drawn text of a line may reach: 85 characters
constexpr int kAnswerFieldX = 230;  // overlay x where the answer field covers lines 11..13
constexpr std::size_t kFirstCoveredLine = 11;
constexpr std::size_t kPictureLine = 14;

struct PageContext {
    ContentReport& report;
    std::string path;

    void Fault(int line, std::string message) { report.faults.push_back({path, line, std::move(message)}); }
};

// "1 строка", "3 строки", "12 строк".
std::string Lines(std::size_t n) {
    return std::to_string(n) + " " + std::string(Plural(static_cast<long long>(n), "строка", "строки", "строк"));
}

int DrawnCharacters(std::string_view text) {
    const std::vector<TextStep> steps = LayoutTextBlock(kTextX, 0, text);
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [](const TextStep& step) { return step.kind == TextStep::Glyph; }));
}

// Line `line` of the file, drawn as line `shownAs` (1..13) of the page's text panel: the page's
// own lines, or a worked solution's in their place.
void CheckTextLine(PageContext& page, int line, int shownAs, std::string_view text, bool exercise) {
    const int right = TextBlockRight(kTextX, text);
    if (right > kPanelRight)
        page.Fault(line, "строка выходит за край панели: " + std::to_string(DrawnCharacters(text)) +
                             " видимых знаков, помещается 85 (конец на x = " + std::to_string(right) + ", край 615)");
    if (exercise && shownAs >= static_cast<int>(kFirstCoveredLine) && right > kAnswerFieldX)
        page.Fault(line, line == shownAs
                             ? "текст под полем ответа: на странице упражнения в строках 11-13 видно только 30 знаков "
                               "(конец на x = " + std::to_string(right) + ", поле с x = 230)"
                             : "текст разбора под полем ответа: в строках 25-27 (11-13 разбора) видно только 30 "
                               "знаков (конец на x = " + std::to_string(right) + ", поле с x = 230)");
    for (const std::string& problem : MarkupProblems(text)) page.Fault(line, problem);
    for (const std::string& problem : StyleProblems(text)) page.Fault(line, problem);
}

// Whether the answer field can receive a character: the field switches the Russian layout on,
// so its characters are those the layout gives for the keys of the keyboard (letters, digits,
// space and the layout's signs), lower-cased as the typed answer is.
bool RussianLayoutTypes(unsigned char wanted) {
    for (int key = 0x20; key < 0x7F; ++key)
        if (Cp1251ToLower(TranslateKey(static_cast<unsigned char>(key), true)) == wanted) return true;
    return false;
}

// Why an expected answer can never match what a pupil types, or empty when it can: the typed
// answer is lower-cased and compared with the answer letter for letter («ё» for «е» too).
std::string AnswerProblem(std::string_view answer) {
    if (answer.empty()) return "ожидаемый ответ пуст";
    if (answer.size() > ExpectedAnswerText::capacity)
        return "ожидаемый ответ длиннее 60 знаков (" + std::to_string(answer.size()) +
               "): сравниваются только первые 60";
    if (answer.size() > kAnswerFieldCharacters)
        return "ожидаемый ответ из " + std::to_string(answer.size()) + " знаков не помещается в поле ответа: оно " +
               "берёт " + std::to_string(kAnswerFieldCharacters) + ", больше ученик не наберёт";
    for (char c : answer) {
        const auto byte = static_cast<unsigned char>(c);
        if (Cp1251ToLower(byte) != byte)
            return "в ответе заглавная буква " + QuotedByte(byte) +
                   ": ответ ученика переводится в строчные и никогда не совпадёт";
        if (!RussianLayoutTypes(byte))
            return "в ответе знак " + QuotedByte(byte) + ": его нельзя набрать в русской раскладке поля ответа";
    }
    if (answer.front() == ' ' || answer.back() == ' ')
        return "ответ начинается или кончается пробелом: ученик его не наберёт, уберите пробел перед «|»";
    return {};
}

// The format the file's first bytes name; Unknown when it cannot be read.
PictureFormat FileFormat(const std::string& path) {
    constexpr std::size_t kSignatureBytes = 16;  // more than the longest signature
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kSignatureBytes> bytes{};
    file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return PictureFormatOf(std::span<const unsigned char>(bytes.data(), static_cast<std::size_t>(file.gcount())));
}

void CheckPicture(PageContext& page, std::string_view name) {
    if (name.empty()) {
        page.Fault(kPictureLine, "в строке 14 нет имени рисунка");
        return;
    }
    const std::string path = DataFilePath(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        page.Fault(kPictureLine, "рисунок " + Cp1251ToUtf8(name) + " не найден");
    else if (const PictureFormat format = FileFormat(path); format != PictureFormat::Unknown && !FormatAccepted(format))
        page.Fault(kPictureLine, "рисунок в формате " + std::string(PictureFormatName(format)) + ": сохраните его как PNG");
    else if (!ReadPicture(path))
        page.Fault(kPictureLine, "рисунок " + Cp1251ToUtf8(name) + " не читается как картинка");
}

void CheckPictureLine(PageContext& page, std::string_view line14, bool exercise) {
    const std::size_t bar = line14.find('|');
    if (!exercise) {
        if (bar != std::string_view::npos)
            page.Fault(kPictureLine, "на странице теории в строке 14 стоит «|»: вся строка читается как имя рисунка");
        else
            CheckPicture(page, line14);
        return;
    }
    if (bar == std::string_view::npos) {
        page.Fault(kPictureLine, "на странице упражнения строка 14 пишется «ответ|рисунок», а «|» нет");
        return;
    }
    // Every "|" but the last separates two answers; the answers themselves are what stands
    // between, as the program splits them, so no answer can hold a "|".
    const std::string_view answers = line14.substr(0, line14.rfind(kAnswerSeparator));
    std::size_t number = 1;
    for (std::size_t start = 0;; ++number) {
        const std::size_t end = answers.find(kAnswerSeparator, start);
        const std::string_view answer = answers.substr(start, end == std::string_view::npos ? end : end - start);
        if (const std::string problem = AnswerProblem(answer); !problem.empty())
            page.Fault(kPictureLine, answers.find(kAnswerSeparator) == std::string_view::npos
                                         ? problem
                                         : "ответ " + std::to_string(number) + ": " + problem);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const PictureName picture = ExercisePictureName(line14);
    if (!picture.Empty() && picture.View().find('.') == std::string_view::npos) {
        page.Fault(kPictureLine, "после последнего «|» стоит «" + Cp1251ToUtf8(picture.View()) +
                                     "», а там пишется имя рисунка: «ответ|ответ|рисунок»");
        return;
    }
    CheckPicture(page, picture.View());
}

// A Ctrl-Z byte (26) ends the page for the program, as it ended a text file under DOS: what
// follows it is never read. At the very end of a file (some editors add one) it costs nothing.
void CheckEndOfFileByte(PageContext& page, std::string_view bytes) {
    const std::size_t end = bytes.find('\x1A');
    if (end == std::string_view::npos) return;
    if (bytes.find_first_not_of(std::string_view("\x1A\r\n \t"), end) == std::string_view::npos) return;
    page.Fault(LineOfOffset(bytes, end), "байт с кодом 26 (Ctrl-Z, знак конца файла): программа на нём перестаёт "
                                         "читать страницу, всё после него пропадает; уберите его");
}

void CheckPage(ContentReport& report, const LessonInfo& lesson, int pageNumber) {
    PageContext page{report, {}};
    std::string bytes;
    if (const FileFault fault = ReadDataFile(PageFileName(lesson.fileBase, pageNumber).View(), page.path, bytes);
        fault != FaultNone) {
        page.Fault(0, "файл страницы " + UnreadableFile(fault));
        return;
    }
    ++report.pagesRead;
    if (const EncodingFault encoding = FindEncodingFault(bytes); encoding.line != 0) {
        page.Fault(encoding.line, encoding.message);
        return;
    }
    CheckEndOfFileByte(page, bytes);

    const std::vector<std::string_view> fileLines = SplitPageFile(bytes);
    const bool exercise = IsExercisePageNumber(pageNumber, lesson.pageCount);
    // An exercise page may go on with its worked solution, a theory page may not.
    const std::size_t linesRead = exercise ? kPageFileLines : kPageLineCount;
    if (fileLines.size() > linesRead)
        page.Fault(static_cast<int>(linesRead + 1),
                   "в файле " + Lines(fileLines.size()) + ": программа читает только " + std::to_string(linesRead) +
                       (exercise ? " (14 строк страницы и 13 строк разбора)" : " (разбор бывает только у упражнения)") +
                       ", дальше ничего не видно");
    for (std::size_t i = 0; i < fileLines.size() && i < linesRead; ++i)
        if (fileLines[i].size() > kPageLineCapacity)
            page.Fault(static_cast<int>(i + 1), "строка длиннее 255 знаков (" + std::to_string(fileLines[i].size()) +
                                                    "): программа читает только первые 255");

    const PageLines lines = ParsePageLines(bytes);
    for (std::size_t i = 1; i < kPictureLine; ++i)
        CheckTextLine(page, static_cast<int>(i), static_cast<int>(i), lines[i].View(), exercise);
    if (exercise) {
        const SolutionLines solution = ParseSolutionLines(bytes);
        for (std::size_t i = 1; i <= kSolutionLineCount; ++i)
            CheckTextLine(page, static_cast<int>(kSolutionFirstLine + i - 1), static_cast<int>(i), solution[i].View(),
                          true);
        for (const PageStyleFault& fault : SolutionStyleProblems(solution)) page.Fault(fault.line, fault.message);
    }
    const int exerciseNumber = exercise ? pageNumber - (lesson.pageCount - kExercisePagesPerLesson) : 0;
    for (const PageStyleFault& fault : PageStyleProblems(lines, exerciseNumber)) page.Fault(fault.line, fault.message);
    if (fileLines.size() < kPageLineCount)
        page.Fault(static_cast<int>(kPictureLine),
                   "в файле " + Lines(fileLines.size()) + ", а на странице их ровно 14: 14-я строка, " +
                       (exercise ? "«ответ|рисунок»" : "имя рисунка") + ", пуста (не хватает строк выше)");
    else
        CheckPictureLine(page, lines[kPictureLine].View(), exercise);
}

}  // namespace

void CheckLessonPages(ContentReport& report) {
    for (const LessonInfo& lesson : kLessons)
        for (int page = 1; page <= lesson.pageCount; ++page) CheckPage(report, lesson, page);
}
