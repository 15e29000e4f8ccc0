// The checks on the report's output path and its writing through a new file and a rename.
#include "tools/journal/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether a file begins as an HTML page (after a byte-order mark and white space).
bool LooksLikeHtml(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.starts_with("\xEF\xBB\xBF")) head.erase(0, 3);
    const std::size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return false;
    head = Lower(head.substr(start));
    return head.starts_with("<!doctype html") || head.starts_with("<html");
}

// The folder a path names its file in, also for a file not made yet.
fs::path FolderOf(const fs::path& file) {
    const fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string OutputRefusal(const std::string& output, const std::string& journalFolder,
                          const std::vector<std::string>& filesRead) {
    std::error_code error;
    const fs::path path(output);
    if (output.empty()) return "не указано имя файла";
    if (fs::is_directory(path, error)) return "это папка, а не файл";
    const bool exists = fs::exists(path, error);
    if (exists) {
        for (const std::string& read : filesRead)
            if (fs::equivalent(path, read, error)) return "это файл, из которого составляется отчёт (" + read + ")";
    }
    if (Lower(path.extension().string()) == ".csv" && fs::equivalent(FolderOf(path), journalFolder, error))
        return "в папке журнала файлы .csv — это журналы компьютеров; отчёт в них не пишется";
    if (exists && !LooksLikeHtml(path)) return "файл уже есть и это не страница HTML; он не будет перезаписан";
    return {};
}

bool WriteReportFile(const std::string& output, const std::string& bytes, std::string& error) {
    std::string temporary = (FolderOf(output) / (fs::path(output).filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::string("не создаётся файл в папке отчёта: ") + std::strerror(errno);
        return false;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0644 & ~mask);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const int writeError = written == bytes.size() ? 0 : errno;
    const bool synced = writeError == 0 && fsync(fd) == 0;
    const int syncError = synced ? 0 : errno;
    close(fd);
    if (!synced || rename(temporary.c_str(), output.c_str()) != 0) {
        error = std::strerror(writeError != 0 ? writeError : syncError != 0 ? syncError : errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
