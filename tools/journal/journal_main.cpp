// vellomir-journal FOLDER [--html REPORT.html] [--class NAME] [--since DATE] [--data DIR]:
// the teacher's report of the class journal in FOLDER, in Russian on standard output, and as
// an HTML page with --html ("--html -": the page alone, on standard output). Status 0 when the
// report was made (lines that could not be read are named in it), 2 when it could not be
// (arguments, the folder, the page's file). The journal is read a line at a time into the
// report's tallies, so its memory does not grow with the journal.
//
// The test files whose questions it names are those of the data folder: --data, else the data
// installed with it (PREFIX/share/vellomir beside PREFIX/bin/vellomir-journal), else the
// current directory when it holds geometry/.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "tools/content/text_bytes.h"
#include "tools/journal/report_file.h"
#include "tools/journal/report_output.h"

namespace {

constexpr const char* kUsage =
    "Использование: vellomir-journal ПАПКА_ЖУРНАЛА [--html ОТЧЁТ.html] [--class КЛАСС] [--since ГГГГ-ММ-ДД]\n"
    "                                [--data ПАПКА_ДАННЫХ]\n"
    "Читает все файлы .csv папки журнала и выводит по каждому тесту: у каждого ученика число попыток,\n"
    "последнюю и лучшую оценку; оценки класса (сколько «5», «4», «3», «2»); у каждого вопроса долю\n"
    "неверных ответов и неверный вариант, который выбирали чаще всего, с текстом из файла теста.\n"
    "  --html ФАЙЛ   ещё и страница HTML с диаграммами (открывается в любом браузере, печатается на A4);\n"
    "                --html - выводит страницу вместо текста отчёта\n"
    "  --class КЛАСС только записи этого класса\n"
    "  --since ДАТА  только записи с этой даты (ГГГГ-ММ-ДД) и позже\n"
    "  --data ПАПКА  папка данных программы с geometry/test_1.VLM и test_2.VLM (без неё — установленная)\n"
    "Код выхода: 0 отчёт составлен, 2 составить его нельзя.\n";

struct Arguments {
    std::string folder;
    std::string html;
    std::string data;
    ReportFilter filter;
};

// Reads "--name VALUE" or "--name=VALUE" at argv[i]; true when argv[i] is that option.
bool Option(int argc, char** argv, int& i, const char* name, std::string& value, bool& missing) {
    const std::size_t length = std::strlen(name);
    if (std::strncmp(argv[i], name, length) != 0) return false;
    if (argv[i][length] == '=') {
        value = argv[i] + length + 1;
        return true;
    }
    if (argv[i][length] != '\0') return false;
    if (i + 1 >= argc) {
        missing = true;
        return true;
    }
    value = argv[++i];
    return true;
}

// False, with the error said on standard error, when the arguments cannot be taken.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        bool missing = false;
        std::string className;
        if (Option(argc, argv, i, "--html", arguments.html, missing) ||
            Option(argc, argv, i, "--since", arguments.filter.since, missing) ||
            Option(argc, argv, i, "--data", arguments.data, missing)) {
        } else if (Option(argc, argv, i, "--class", className, missing)) {
            arguments.filter.byClass = true;
            arguments.filter.className = className;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "vellomir-journal: неизвестный параметр " << PrintableText(argv[i]) << "\n" << kUsage;
            return false;
        } else if (arguments.folder.empty()) {
            arguments.folder = argv[i];
            continue;
        } else {
            std::cerr << "vellomir-journal: папка журнала указывается одна\n" << kUsage;
            return false;
        }
        if (missing) {
            std::cerr << "vellomir-journal: после " << argv[i] << " нужно значение\n" << kUsage;
            return false;
        }
    }
    if (arguments.folder.empty()) {
        std::cerr << kUsage;
        return false;
    }
    if (!arguments.filter.since.empty() && !IsJournalDate(arguments.filter.since)) {
        std::cerr << "vellomir-journal: дата «" << PrintableText(arguments.filter.since)
                  << "» не в виде ГГГГ-ММ-ДД (например, 2026-12-01)\n";
        return false;
    }
    return true;
}

// PREFIX/share/vellomir for a tool in PREFIX/bin; else the current directory when it is a
// data folder; else empty.
std::string DefaultDataFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path data = self.parent_path().parent_path() / "share" / "vellomir";
        if (std::filesystem::is_directory(data / "geometry", error)) return data.string();
    }
    if (std::filesystem::is_directory("geometry", error)) return ".";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        }
    }
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) return 2;

    JournalReading reading;
    ReportTally tally;
    tally.filter = arguments.filter;
    std::string error;
    const bool read = ReadJournalFolder(arguments.folder, reading, error,
                                        [&tally](JournalRecord&& record) { AddToReport(tally, record); });
    if (!read) {
        std::cerr << "vellomir-journal: " << PrintableText(arguments.folder) << ": " << error << "\n";
        return 2;
    }
    ReportSources sources;
    sources.folder = arguments.folder;
    sources.reading = &reading;
    sources.filter = arguments.filter;
    sources.dataFolder = arguments.data.empty() ? DefaultDataFolder() : arguments.data;
    std::vector<std::string> filesRead = reading.files;
    for (int test = 1; test <= kJournalTestCount; ++test) {
        TestQuestions& texts = sources.tests[static_cast<std::size_t>(test)];
        if (sources.dataFolder.empty()) {
            texts.fileName = "geometry/test_" + std::to_string(test) + ".VLM";
            texts.error = "папка данных не найдена (укажите её: --data ПАПКА)";
            continue;
        }
        texts = ReadTestQuestions(sources.dataFolder, test);
        filesRead.push_back(texts.fileName);
    }

    // The page's place is checked before anything is written, so a refusal costs nothing.
    const bool pageOnly = arguments.html == "-";
    if (!arguments.html.empty() && !pageOnly) {
        const std::string refusal = OutputRefusal(arguments.html, arguments.folder, filesRead);
        if (!refusal.empty()) {
            std::cerr << "vellomir-journal: " << PrintableText(arguments.html) << ": " << refusal
                      << "; отчёт не записан\n";
            return 2;
        }
    }
    const ClassReport report = FinishReport(tally);
    if (pageOnly) {
        std::cout << ReportHtml(report, sources) << std::flush;
        return std::cout ? 0 : 2;
    }
    std::cout << ReportText(report, sources);
    if (!arguments.html.empty()) {
        if (!WriteReportFile(arguments.html, ReportHtml(report, sources), error)) {
            std::cerr << "vellomir-journal: " << PrintableText(arguments.html) << ": отчёт не записан: " << error
                      << "\n";
            return 2;
        }
        std::cout << "\nСтраница отчёта: " << PrintableText(arguments.html) << "\n";
    }
    return 0;
}
