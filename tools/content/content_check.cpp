// The content check over the whole data folder, and how a fault is written.
#include "tools/content/content_check.h"

#include <utility>

#include "platform/data_path.h"
#include "tools/content/text_bytes.h"

// Never a raw control byte: a message may quote a data file's text.
std::string FaultLine(const ContentFault& fault) {
    if (fault.line == 0) return PrintableText(fault.file + ": " + fault.message);
    return PrintableText(fault.file + ":" + std::to_string(fault.line) + ": " + fault.message);
}

FileFault ReadDataFile(std::string_view name, std::string& path, std::string& bytes) {
    path = DataFilePath(name);
    DataFile file = ReadDataFileBytes(path);
    bytes = std::move(file.bytes);
    return file.fault;
}

std::string UnreadableFile(FileFault fault) {
    if (fault == FaultNotFound) return "не найден";
    return "не читается: " + Cp1251ToUtf8(FileFaultCause(fault));
}

ContentReport CheckContent() {
    ContentReport report;
    CheckLessonPages(report);
    CheckTestFiles(report);
    return report;
}
