// vellomir-check [DATA_FOLDER]: the lessons and tests of a data folder, and the settings file
// the program reads with it, read the way the program reads them. One line a fault, "FILE:LINE: message", and exit status 1; a summary and
// 0 when there is none; 2 when the folder cannot be checked at all.
//
// Without a folder it checks the data installed with it (PREFIX/share/vellomir beside
// PREFIX/bin/vellomir-check, as the launcher finds it; on Windows the folder of
// vellomir-check.exe, beside vellomir.exe), or else the current directory.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "base/utf8_path.h"
#include "platform/tool_process.h"

#include "tools/content/content_check.h"
#include "tools/content/text_bytes.h"

namespace {

constexpr const char* kUsage =
    "Использование: vellomir-check [ПАПКА_ДАННЫХ]\n"
    "Проверяет страницы уроков (geometry/*.vlm), тесты (geometry/test_1.VLM, test_2.VLM) папки\n"
    "данных и файлы настроек (/etc/vellomir/settings.ini, затем settings.ini папки данных)\n"
    "так, как их читает программа, и говорит, сколько вопросов в каждом тесте.\n"
    "Каждая ошибка выводится строкой «ФАЙЛ:СТРОКА: что не так».\n"
    "Без папки проверяется установленная папка данных, а если её нет, текущая папка.\n"
    "Код выхода: 0 ошибок нет, 1 найдены ошибки, 2 папку проверить нельзя.\n";

}  // namespace

int main(int argc, char** argv) {
    ToolConsoleUtf8();
    const std::vector<std::string> arguments = ToolArguments(argc, argv);
    const bool given = arguments.size() == 2;
    if (arguments.size() > 2 || (given && (arguments[1] == "-h" || arguments[1] == "--help"))) {
        (given ? std::cout : std::cerr) << kUsage;
        return given ? 0 : 2;
    }
    std::filesystem::path folder = PathOfUtf8(given ? arguments[1] : InstalledDataFolder());
    if (folder.empty()) folder = ".";

    // The folder as it may go to the terminal: a control byte in it is written as its code.
    const std::string shown = PrintableText(Utf8OfPath(folder));
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << shown << ": папки данных нет\n";
        return 2;
    }
    if (!std::filesystem::is_directory(folder / "geometry", error)) {
        std::cerr << shown << ": в папке нет папки geometry с уроками и тестами; укажите папку данных "
                  << "(в ней лежат папки geometry и images)\n";
        return 2;
    }
    // The program opens its data files relative to its working directory, and so does the check.
    std::filesystem::current_path(folder, error);
    if (error) {
        std::cerr << shown << ": папка данных не открывается: " << error.message() << "\n";
        return 2;
    }
    if (!given) std::cout << "Папка данных: " << PrintableText(Utf8OfPath(std::filesystem::current_path(error))) << "\n";
    const ContentReport report = CheckContent();
    for (const ContentFault& fault : report.faults) std::cout << FaultLine(fault) << "\n";
    for (const ContentFault& warning : report.warnings) std::cout << WarningLine(warning) << "\n";
    for (const std::string& file : report.settingsFiles) std::cout << "Настройки: " << PrintableText(file) << "\n";
    if (!report.settingsFiles.empty())
        std::cout << "Журнал: " << (report.journalFolder.empty() ? "выключен (папка не задана)" : PrintableText(report.journalFolder))
                  << "\n";
    std::cout << TestsSummary(report) << "\n";
    if (!report.faults.empty()) {
        std::cout << "Найдено ошибок: " << report.faults.size() << "\n";
        return 1;
    }
    std::cout << "Проверено страниц: " << report.pagesRead << ", тестов: " << report.testsRead
              << ". Ошибок нет.\n";
    return 0;
}
