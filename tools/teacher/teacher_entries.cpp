// The teacher's Start-menu entries: the configured journal, the texts, the files' names.
#include "tools/teacher/teacher_entries.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/utf8_path.h"
#include "platform/journal_file.h"
#include "tools/content/content_check.h"

namespace {

namespace fs = std::filesystem;

// A message box shows the tool's errors, not a wall of them.
constexpr std::size_t kShownErrorLines = 12;

// Ends every line with a newline, the last included, so callers can append further text directly;
// an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// With no settings file read, names the place where one is looked for; otherwise the heading is
// singular for one file and plural for more. Each branch ends in a newline, and the callers rely
// on that when they append the next paragraph.
std::string SettingsNamed(const ConfiguredJournal& journal) {
    if (journal.settingsFiles.empty()) return "Файла настроек нет; программа ищет его здесь:\n" + journal.expectedFile + "\n";
    return std::string(journal.settingsFiles.size() == 1 ? "Файл настроек:\n" : "Файлы настроек:\n") +
           Lines(journal.settingsFiles);
}

// The leading newline makes a blank line after SettingsNamed's text. With nothing refused the
// result is empty, so no heading stands over an empty list.
std::string RefusedNamed(const ConfiguredJournal& journal) {
    if (journal.refusedLines.empty()) return {};
    return "\nСтроки настроек, которые программа не приняла:\n" + Lines(journal.refusedLines);
}

std::string TwoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

ConfiguredJournal ReadConfiguredJournal() {
    ConfiguredJournal journal;
    const std::vector<std::string> paths = SettingsFilePaths();
    if (!paths.empty()) journal.expectedFile = paths.front();
    ContentReport report;
    // The report is fresh and only the settings check fills it, so each fault copied below
    // concerns a settings line or file, not the lessons.
    CheckSettings(report, paths);
    journal.folder = report.journalFolder;
    journal.settingsFiles = report.settingsFiles;
    for (const ContentFault& fault : report.faults) journal.refusedLines.push_back(FaultLine(fault));
    return journal;
}

std::string JournalFolderProblem(const std::string& folder) {
    const fs::path path = PathOfUtf8(folder);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before the general error: a missing path may come back with the error code set as
    // well, and would then be described as a folder that does not open.
    if (status.type() == fs::file_type::not_found || error == std::errc::no_such_file_or_directory)
        return "её нет (сервер или сеть недоступны, или в имени папки ошибка)";
    if (error == std::errc::permission_denied) return "нет права читать её";
    if (error) return "она не открывается (" + error.message() + ")";
    if (status.type() != fs::file_type::directory) return "это не папка, а файл";
    // The status shows only that the folder exists. Opening a listing tests the right to read it;
    // the entries are not looked at, so an empty folder passes.
    fs::directory_iterator listing(path, error);
    if (error == std::errc::permission_denied) return "нет права читать её";
    if (error) return "она не открывается (" + error.message() + ")";
    return {};
}

std::string JournalOffText(const ConfiguredJournal& journal) {
    return "Журнал класса выключен: в настройках программы не указана папка журнала, и отчёт составлять не из чего.\n\n" +
           SettingsNamed(journal) +
           "\nПапку журнала указывают при установке программы (страница «Классный журнал») или в файле настроек: "
           "строкой «folder = ПАПКА» в разделе [journal].\n" +
           RefusedNamed(journal);
}

// The problem is set in mid-sentence, so it must come without a capital or a full stop, as
// JournalFolderProblem returns it.
std::string JournalAwayText(const ConfiguredJournal& journal, const std::string& problem) {
    return "Папка журнала недоступна: " + problem + ".\n" + journal.folder + "\n\n" +
           "Проверьте, что этот компьютер видит её (сервер включён, сеть подключена) и что у вас есть право читать её. "
           "Если папка другая, исправьте её в настройках.\n\n" +
           SettingsNamed(journal) + RefusedNamed(journal);
}

// Copies up to kShownErrorLines non-empty lines. Blank ones are dropped and do not count towards
// the limit.
std::string ReportFailedText(std::string_view toolErrors) {
    std::string shown;
    std::size_t lines = 0;
    while (!toolErrors.empty() && lines < kShownErrorLines) {
        const std::size_t end = toolErrors.find('\n');
        std::string_view line = toolErrors.substr(0, end);
        // The CR goes before the test for emptiness, so a blank line ending in CR LF is dropped
        // too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) {
            shown.append(line) += "\n";
            ++lines;
        }
        // Without a newline, end is npos and end + 1 would wrap to 0, giving the same text again;
        // the last line therefore empties the view explicitly.
        toolErrors = end == std::string_view::npos ? std::string_view() : toolErrors.substr(end + 1);
    }
    // Text left over means the limit stopped the loop: 12 lines ending in a newline show no
    // ellipsis, a 13th brings it.
    if (!toolErrors.empty()) shown += "…\n";
    if (shown.empty()) shown = "vellomir-journal не сказала почему.\n";
    return "Отчёт по журналу класса не составлен.\n\n" + shown;
}

std::string NotOpenedText(const std::string& file, const std::string& reason) {
    return "Файл записан:\n" + file + "\nно открыть его не удалось: " + reason + ". Откройте его сами.";
}

std::string ReportFileName(const LocalTime& today) {
    return "Отчёт по журналу класса " + std::to_string(today.year) + "-" + TwoDigits(today.month) + "-" +
           TwoDigits(today.day) + ".html";
}

std::string CheckFileText(std::string_view toolOutput, int status, const LocalTime& now) {
    std::string text = "\xEF\xBB\xBFПроверка уроков и настроек Vellomir, " + TwoDigits(now.day) + "." +
                       TwoDigits(now.month) + "." + std::to_string(now.year) + " " + TwoDigits(now.hour) + ":" +
                       TwoDigits(now.minute) + "\r\n\r\n";
    for (std::size_t i = 0; i < toolOutput.size(); ++i) {
        // Only a bare LF gains a CR: "a\nb\r\n" becomes "a\r\nb\r\n". The test for i == 0 keeps
        // the look back inside the text.
        if (toolOutput[i] == '\n' && (i == 0 || toolOutput[i - 1] != '\r')) text += '\r';
        text += toolOutput[i];
    }
    // Closes an unfinished last line, so that a status note below starts after a blank line
    // instead of running on from the output.
    if (!toolOutput.empty() && toolOutput.back() != '\n') text += "\r\n";
    // 0 and 1 are said by the check's own last line; anything else is not one of its answers.
    if (status == 2) text += "\r\nПроверить папку данных нельзя (код 2).\r\n";
    else if (status != 0 && status != 1) text += "\r\nvellomir-check завершилась с кодом " + std::to_string(status) + ".\r\n";
    return text;
}
