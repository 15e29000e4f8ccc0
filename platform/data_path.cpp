// Data-file names: the Windows folder separator and case-insensitive file names.
#include "platform/data_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Adds 32 to A..Z only ('T' 84 becomes 't' 116); other bytes, Cyrillic included, must match
    // exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // Passing both ends makes names of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// The entry of the folder whose name equals part without regard to case; empty if none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view part) {
    std::error_code error;
    // An empty folder means the working directory; an error opening or advancing ends the search
    // as not found.
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (SameIgnoringCase(name, part)) return folder / name;
    }
    return {};
}

}  // namespace

std::string DataFilePath(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code error;
    if (path.empty() || std::filesystem::exists(path, error)) return path;

    std::filesystem::path found;
    for (const auto& part : std::filesystem::path(path)) {
        const std::string text = part.string();
        std::filesystem::path next = found / part;
        // A part that exists as written wins over a match by case; directory iteration does not
        // list "." and "..".
        if (text == "." || text == ".." || text == "/" || std::filesystem::exists(next, error)) {
            found = next;
            continue;
        }
        // With images/tex01.bmp on disk, "Images\TEX01.bmp" becomes "images", then
        // "images/tex01.bmp".
        next = FindIgnoringCase(found, text);
        // Drops the parts matched so far, so the caller gets the whole name as asked for.
        if (next.empty()) return path;
        found = next;
    }
    return found.string();
}
