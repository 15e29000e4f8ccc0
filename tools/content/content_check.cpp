// The content check over the whole data folder, and how a fault is written.
#include "tools/content/content_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/data_path.h"

std::string FaultLine(const ContentFault& fault) {
    if (fault.line == 0) return fault.file + ": " + fault.message;
    return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

bool ReadDataFile(std::string_view name, std::string& path, std::string& bytes) {
    path = DataFilePath(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

ContentReport CheckContent() {
    ContentReport report;
    CheckLessonPages(report);
    CheckTestFiles(report);
    return report;
}
