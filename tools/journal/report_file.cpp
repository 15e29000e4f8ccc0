// The checks on a report's output path: what is there already, and where it is.
#include "tools/journal/report_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/utf8_path.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

constexpr std::size_t kHeadBytes = 512;  // what is read of a file to tell its kind

std::string Head(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// Whether a file begins as an HTML page (after a byte-order mark and white space).
bool LooksLikeHtml(const fs::path& file) {
    std::string head = Head(file);
    if (head.starts_with("\xEF\xBB\xBF")) head.erase(0, 3);
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return false;
    head = Lower(head.substr(start));
    return head.starts_with("<!doctype html") || head.starts_with("<html");
}

// Whether a file begins as a zip archive, as every .xlsx workbook does.
bool LooksLikeWorkbook(const fs::path& file) {
    return Head(file).starts_with("PK\x03\x04");
}

// The folder a path names its file in, also for a file not made yet.
fs::path FolderOf(const fs::path& file) {
    const fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string OutputRefusal(const std::string& output, const std::string& journalFolder,
                          const std::vector<std::string>& filesRead, ReportKind kind) {
    std::error_code error;
    const fs::path path = PathOfUtf8(output);
    if (output.empty()) return "не указано имя файла";
    if (fs::is_directory(path, error)) return "это папка, а не файл";
    const bool exists = fs::exists(path, error);
    if (exists) {
        for (const std::string& read : filesRead)
            if (fs::equivalent(path, PathOfUtf8(read), error))
                return "это файл, из которого составляется отчёт (" + read + ")";
    }
    if (Lower(Utf8OfPath(path.extension())) == ".csv" && fs::equivalent(FolderOf(path), PathOfUtf8(journalFolder), error))
        return "в папке журнала файлы .csv — это журналы компьютеров; отчёт в них не пишется";
    if (exists && kind == ReportPage && !LooksLikeHtml(path))
        return "файл уже есть и это не страница HTML; он не будет перезаписан";
    if (exists && kind == ReportWorkbook && !LooksLikeWorkbook(path))
        return "файл уже есть и это не книга Excel (.xlsx); он не будет перезаписан";
    return {};
}

std::string ReportWriteText(const ReportWriteFault& fault) {
    std::string reason = fault.inUse ? std::string("файл открыт в другой программе (закройте его там)")
                         : fault.reason.empty() ? "ошибка " + std::to_string(fault.code)
                                                : fault.reason;
    if (fault.stage == ReportWriteFault::NotCreated) return "не создаётся файл в папке отчёта: " + reason;
    return reason;
}
