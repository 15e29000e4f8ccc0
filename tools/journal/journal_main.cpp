// vellomir-journal FOLDER [--html REPORT.html] [--xlsx REPORT.xlsx] [--class NAME] [--since DATE]
// [--until DATE] [--data DIR]: the teacher's report of the class journal in FOLDER, in Russian on
// standard output, as an HTML page with --html ("--html -": the page alone, on standard output)
// and as a workbook with --xlsx. Status 0 when the report was made (lines that could not be read
// are named in it), 2 when it could not be (arguments, the folder, a report's file). The journal
// is read a line at a time into the report's tallies (the workbook's sheet of every record reads
// it once more), so that no record is kept.
//
// The test files whose questions it names are those of the data folder: --data, else the data
// installed with it (PREFIX/share/vellomir beside PREFIX/bin/vellomir-journal), else the
// current directory when it holds geometry/.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/utf8_path.h"
#include "platform/tool_process.h"
#include "tools/content/text_bytes.h"
#include "tools/journal/report_file.h"
#include "tools/journal/report_output.h"
#include "tools/journal/report_sheets.h"
#include "tools/journal/report_xlsx.h"

namespace {

constexpr const char* kUsage =
    "Использование: vellomir-journal ПАПКА_ЖУРНАЛА [--html ОТЧЁТ.html] [--xlsx ОТЧЁТ.xlsx] [--class КЛАСС]\n"
    "                                [--since ГГГГ-ММ-ДД] [--until ГГГГ-ММ-ДД] [--data ПАПКА_ДАННЫХ]\n"
    "Читает все файлы .csv папки журнала и выводит по каждому тесту: у каждого ученика попытки, последнюю\n"
    "и лучшую оценку и время; оценки класса (сколько «5», «4», «3», «2») и медиану времени; классы рядом;\n"
    "у каждого вопроса долю неверных ответов, неверный вариант, который выбирали чаще всего, и верный ответ,\n"
    "с текстами из файла теста.\n"
    "  --html ФАЙЛ   ещё и страница HTML с диаграммами и ответами каждого ученика на каждый вопрос\n"
    "                (открывается в любом браузере, печатается на A4); --html - выводит страницу\n"
    "                вместо текста отчёта\n"
    "  --xlsx ФАЙЛ   ещё и книга Excel: лист на каждый тест с ответами учеников и лист всех записей\n"
    "  --class КЛАСС только записи этого класса (большие и малые буквы, ё и е, пробелы не различаются)\n"
    "  --since ДАТА  только записи с этой даты (ГГГГ-ММ-ДД) и позже\n"
    "  --until ДАТА  только записи по эту дату (ГГГГ-ММ-ДД) включительно\n"
    "  --data ПАПКА  папка данных программы с geometry/test_N.VLM (без неё — установленная)\n"
    "Код выхода: 0 отчёт составлен, 2 составить его нельзя.\n";

// A report written to a file: the page (--html) or the workbook (--xlsx).
struct Output {
    bool asked = false;
    std::string path;  // UTF-8
};

struct Arguments {
    std::string folder;
    Output html, xlsx;
    std::string data;
    ReportFilter filter;
};

// Reads "--name VALUE" or "--name=VALUE" at argument i; true when argument i is that option.
bool Option(const std::vector<std::string>& argv, std::size_t& i, std::string_view name, std::string& value,
            bool& missing) {
    const std::string& argument = argv[i];
    if (!argument.starts_with(name)) return false;
    if (argument.size() > name.size() && argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    if (argument.size() != name.size()) return false;
    if (i + 1 >= argv.size()) {
        missing = true;
        return true;
    }
    value = argv[++i];
    return true;
}

bool OutputOption(const std::vector<std::string>& argv, std::size_t& i, std::string_view name, Output& output,
                  bool& missing) {
    if (!Option(argv, i, name, output.path, missing)) return false;
    output.asked = true;
    return true;
}

// False, with the error said on standard error, when the arguments cannot be taken.
bool ParseArguments(const std::vector<std::string>& argv, Arguments& arguments) {
    for (std::size_t i = 1; i < argv.size(); ++i) {
        bool missing = false;
        std::string className;
        if (OutputOption(argv, i, "--html", arguments.html, missing) ||
            OutputOption(argv, i, "--xlsx", arguments.xlsx, missing) ||
            Option(argv, i, "--since", arguments.filter.since, missing) ||
            Option(argv, i, "--until", arguments.filter.until, missing) ||
            Option(argv, i, "--data", arguments.data, missing)) {
        } else if (Option(argv, i, "--class", className, missing)) {
            arguments.filter.byClass = true;
            arguments.filter.className = className;
        } else if (argv[i].size() > 1 && argv[i][0] == '-') {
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
            std::cerr << "vellomir-journal: после " << PrintableText(argv[i]) << " нужно значение\n" << kUsage;
            return false;
        }
    }
    if (arguments.folder.empty()) {
        std::cerr << kUsage;
        return false;
    }
    for (const std::string* date : {&arguments.filter.since, &arguments.filter.until}) {
        if (!date->empty() && !IsJournalDate(*date)) {
            std::cerr << "vellomir-journal: дата «" << PrintableText(*date)
                      << "» не в виде ГГГГ-ММ-ДД (например, 2026-12-01)\n";
            return false;
        }
    }
    if (!arguments.filter.since.empty() && !arguments.filter.until.empty() &&
        arguments.filter.until < arguments.filter.since) {
        std::cerr << "vellomir-journal: --until " << arguments.filter.until << " раньше, чем --since "
                  << arguments.filter.since << ": ни одной записи не отобрать\n";
        return false;
    }
    if (arguments.xlsx.asked && arguments.xlsx.path == "-") {
        std::cerr << "vellomir-journal: книга (--xlsx) пишется только в файл\n";
        return false;
    }
    if (arguments.html.asked && arguments.xlsx.asked && arguments.html.path == arguments.xlsx.path) {
        std::cerr << "vellomir-journal: --html и --xlsx называют один и тот же файл\n";
        return false;
    }
    return true;
}

// The installed data folder; else the current directory when it is a data folder; else empty.
std::string DefaultDataFolder() {
    const std::string installed = InstalledDataFolder();
    if (!installed.empty()) return installed;
    std::error_code error;
    if (std::filesystem::is_directory("geometry", error)) return ".";
    return {};
}

// Refuses the place of a report asked for, with the reason on standard error.
bool MayWrite(const Output& output, ReportKind kind, const Arguments& arguments,
              const std::vector<std::string>& filesRead) {
    if (!output.asked) return true;
    const std::string refusal = OutputRefusal(output.path, arguments.folder, filesRead, kind);
    if (refusal.empty()) return true;
    std::cerr << "vellomir-journal: " << PrintableText(output.path) << ": " << refusal << "; отчёт не записан\n";
    return false;
}

// Writes a report's bytes; names the file on standard output unless `what` is empty.
bool Write(const Output& output, const std::string& bytes, const char* what) {
    ReportWriteFault fault;
    if (!WriteReportFile(output.path, bytes, fault)) {
        std::cerr << "vellomir-journal: " << PrintableText(output.path) << ": отчёт не записан: " << ReportWriteText(fault)
                  << "\n";
        return false;
    }
    if (*what != '\0') std::cout << what << PrintableText(output.path) << "\n";
    return true;
}

bool WriteWorkbook(const Output& output, const ClassReport& report, const ReportSources& sources, bool named) {
    std::string workbook, error;
    if (!WorkbookBytes(ReportSheets(report, sources), workbook, error)) {
        std::cerr << "vellomir-journal: " << PrintableText(output.path) << ": отчёт не записан: " << error << "\n";
        return false;
    }
    return Write(output, workbook, named ? "Книга отчёта: " : "");
}

}  // namespace

int main(int argc, char** argv) {
    ToolConsoleUtf8();
    const std::vector<std::string> argumentList = ToolArguments(argc, argv);
    for (std::size_t i = 1; i < argumentList.size(); ++i) {
        if (argumentList[i] == "-h" || argumentList[i] == "--help") {
            std::cout << kUsage;
            return 0;
        }
    }
    Arguments arguments;
    if (!ParseArguments(argumentList, arguments)) return 2;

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
    // The workbook's sheet of every record reads the journal a second time rather than keep it,
    // from wherever the working directory is by then (the workbook is made in a folder of its own).
    std::error_code absolute;
    const std::string folder = Utf8OfPath(std::filesystem::absolute(PathOfUtf8(arguments.folder), absolute));
    sources.replay = [folder](const RecordVisit& visit) {
        JournalReading again;
        std::string ignored;
        ReadJournalFolder(folder, again, ignored, [&](JournalRecord&& record) { visit(record, again); });
    };
    std::vector<std::string> filesRead = reading.files;
    // The test files of every test the records taken hold, whatever its number.
    for (const auto& [test, tallied] : tally.tests) {
        TestQuestions& texts = sources.tests[test];
        if (sources.dataFolder.empty()) {
            texts.fileName = "geometry/test_" + std::to_string(test) + ".VLM";
            texts.error = "папка данных не найдена (укажите её: --data ПАПКА)";
            continue;
        }
        texts = ReadTestQuestions(sources.dataFolder, test);
        filesRead.push_back(texts.fileName);
    }

    // The reports' places are checked before anything is made, so a refusal costs nothing.
    const bool pageOnly = arguments.html.asked && arguments.html.path == "-";
    if ((!pageOnly && !MayWrite(arguments.html, ReportPage, arguments, filesRead)) ||
        !MayWrite(arguments.xlsx, ReportWorkbook, arguments, filesRead))
        return 2;
    const ClassReport report = FinishReport(tally);
    if (pageOnly) {
        std::cout << ReportHtml(report, sources) << std::flush;
        if (!std::cout) return 2;
        return !arguments.xlsx.asked || WriteWorkbook(arguments.xlsx, report, sources, false) ? 0 : 2;
    }
    std::cout << ReportText(report, sources);
    if (arguments.html.asked || arguments.xlsx.asked) std::cout << "\n";
    if (arguments.html.asked && !Write(arguments.html, ReportHtml(report, sources), "Страница отчёта: ")) return 2;
    if (arguments.xlsx.asked && !WriteWorkbook(arguments.xlsx, report, sources, true)) return 2;
    return 0;
}
