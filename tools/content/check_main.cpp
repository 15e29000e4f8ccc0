// vellomir-check [DATA_FOLDER]: the lessons and tests of a data folder, and the settings file
// the program reads with it, read the way the program reads them. One line a fault, "FILE:LINE: message", and exit status 1; a summary and
// 0 when there is none; 2 when the folder cannot be checked at all.
//
// Without a folder it checks the data installed with it (PREFIX/share/vellomir beside
// PREFIX/bin/vellomir-check, as the launcher finds it), or else the current directory.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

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

// PREFIX/share/vellomir for a tool in PREFIX/bin, or empty when there is none.
std::filesystem::path InstalledDataFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path data = self.parent_path().parent_path() / "share" / "vellomir";
    if (!std::filesystem::is_directory(data / "geometry", error)) return {};
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0))) {
        (argc == 2 ? std::cout : std::cerr) << kUsage;
        return argc == 2 ? 0 : 2;
    }
    std::filesystem::path folder = argc == 2 ? std::filesystem::path(argv[1]) : InstalledDataFolder();
    if (folder.empty()) folder = ".";

    // The folder as it may go to the terminal: a control byte in it is written as its code.
    const std::string shown = PrintableText(folder.string());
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
    if (argc < 2) std::cout << "Папка данных: " << PrintableText(std::filesystem::current_path(error).string()) << "\n";
    const ContentReport report = CheckContent();
    for (const ContentFault& fault : report.faults) std::cout << FaultLine(fault) << "\n";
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
