// The content check over the whole data folder, and how a fault is written.
#include "tools/content/content_check.h"

#include <utility>

#include "app/settings.h"
#include "platform/data_path.h"
#include "platform/journal_file.h"
#include "state/fault_words.h"
#include "tools/content/text_bytes.h"

// Never a raw control byte: a message may quote a data file's text.
std::string FaultLine(const ContentFault& fault) {
    if (fault.line == 0) return PrintableText(fault.file + ": " + fault.message);
    return PrintableText(fault.file + ":" + std::to_string(fault.line) + ": " + fault.message);
}

std::string WarningLine(const ContentFault& warning) {
    return FaultLine({warning.file, warning.line, "предупреждение: " + warning.message});
}

// Both outputs are overwritten even when the read fails; path is set first, so a caller can name
// the file in its fault.
FileFault ReadDataFile(std::string_view name, std::string& path, std::string& bytes) {
    path = DataFilePath(name);
    DataFile file = ReadDataFileBytes(path);
    bytes = std::move(file.bytes);
    return file.fault;
}

std::string UnreadableFile(FileFault fault) {
    if (fault == FaultNotFound) return "не найден";
    // The cause comes in Windows-1251, while the report's messages are UTF-8.
    return "не читается: " + Cp1251ToUtf8(FileFaultCause(fault));
}

void CheckSettings(ContentReport& report, const std::vector<std::string>& paths) {
    Settings settings;
    for (const SettingsFileRead& file : ReadSettingsFiles(paths, settings)) {
        if (file.fault != FaultNone) {
            report.settingsFiles.push_back(file.path);
            report.faults.push_back({file.path, 0, "файл настроек " + UnreadableFile(file.fault)});
            continue;
        }
        report.settingsFiles.push_back(file.path + " (" + std::string(SettingsEncodingName(file.encoding)) + ")");
        for (const SettingsProblem& problem : file.problems)
            report.faults.push_back({file.path, problem.line, ProblemTextRussian(problem)});
    }
    // Copied once after the loop, from the one Settings object passed for all paths, whether or
    // not faults were found.
    report.journalFolder = settings.journal.folder;
    report.test = settings.test;
}

ContentReport CheckContent() {
    ContentReport report;
    // The order of these calls is the order in which faults are listed.
    CheckSettings(report, SettingsFilePaths());
    CheckLessonPages(report);
    CheckTestFiles(report);
    return report;
}

std::string TestsSummary(const ContentReport& report) {
    std::string text;
    for (std::size_t i = 0; i < report.testQuestions.size(); ++i) {
        const int n = report.testQuestions[i];
        // The test number is the position in testQuestions, so counts {30, 21} read "Тест 1: 30
        // вопросов, тест 2: 21 вопрос".
        text += (i == 0 ? "Тест " : ", тест ") + std::to_string(i + 1) + ": " + std::to_string(n) + " " +
                std::string(Plural(n, "вопрос", "вопроса", "вопросов"));
    }
    const DrawRule& draw = report.test.draw;
    text += "; тест задаёт " + std::to_string(draw.questions);
    text += draw.randomOrder ? ", случайные из файла" : " по порядку файла";
    if (draw.shuffleOptions) text += ", варианты вперемешку";
    if (!report.test.review) text += "; разбор без верных ответов";
    const MarkBounds& marks = report.test.marks;
    text += "; оценка 5 — от " + std::to_string(marks.five) + " %, 4 — от " + std::to_string(marks.four) +
            " %, 3 — от " + std::to_string(marks.three) + " %";
    return text + ".";
}
