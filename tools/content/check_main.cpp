// content_check DATA_DIR: the lessons and tests of a data folder read the way the program
// reads them. One line a fault, "FILE:LINE: message", and exit status 1; a summary and 0
// when there is none.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/content/content_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: content_check DATA_DIR\n";
        return 2;
    }
    // The program opens its data files relative to its working directory, and so does the check.
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::cerr << argv[1] << ": папка данных не открывается: " << error.message() << "\n";
        return 1;
    }
    const ContentReport report = CheckContent();
    for (const ContentFault& fault : report.faults) std::cout << FaultLine(fault) << "\n";
    if (!report.faults.empty()) {
        std::cerr << "Найдено ошибок: " << report.faults.size() << "\n";
        return 1;
    }
    std::cout << "Проверено страниц: " << report.pagesRead << ", тестов: " << report.testsRead
              << ". Ошибок нет.\n";
    return 0;
}
