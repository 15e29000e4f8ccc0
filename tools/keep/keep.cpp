// The teacher's changed lesson files kept in a backup folder of their own, by the record of what
// the installer shipped.
#include "tools/keep/keep.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The hashes end up in the record on disk, so a change to either constant makes an older record
// match nothing, and KeepChangedFiles then moves every file.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

FileMark MarkOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::io_error));
    FileMark mark;
    mark.hash = kFnvOffset;
    char buffer[65536];
    // The last, short read fails but still delivers bytes, which gcount shows: a file of 70000
    // bytes goes through as 65536 and then 4464. An empty file keeps size 0 and the starting hash.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // Without the cast, a byte of 0x80 or more could be sign-extended and flip the upper
            // bits of the hash; the product wraps modulo 2^64.
            mark.hash = (mark.hash ^ static_cast<unsigned char>(buffer[i])) * kFnvPrime;
        }
        mark.size += static_cast<std::uintmax_t>(in.gcount());
    }
    // End of file sets only eof and fail, so bad means a real read error; without this check the
    // mark of a half-read file would pass for the whole one's.
    if (in.bad()) throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::io_error));
    return mark;
}

namespace {

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
}

// The inverse of Utf8: a path built straight from a std::string would be read in the narrow code
// page on Windows.
fs::path FromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

// A name for a new backup: the date, then -2, -3, ... until one that no file or folder has.
fs::path NewBackupFolder(const fs::path& installDir, std::string_view date) {
    const std::string base = std::string(kBackupPrefix) + std::string(date);
    for (int n = 1;; ++n) {
        const fs::path candidate = installDir / (n == 1 ? base : base + "-" + std::to_string(n));
        // create_directory answers false for a name that exists: a backup is never reused.
        if (!fs::exists(fs::symlink_status(candidate)) && fs::create_directory(candidate)) return candidate;
    }
}

}  // namespace

FileMarks MarkFiles(const fs::path& folder) {
    FileMarks marks;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Folders get no entry of their own, so an empty one is neither recorded nor moved to a
        // backup.
        if (!entry.is_regular_file()) continue;
        marks[Utf8(fs::relative(entry.path(), folder))] = MarkOfFile(entry.path());
    }
    return marks;
}

// One line a file: the hash in 16 hex digits, the size in bytes, the path.
std::string ShippedListText(const FileMarks& marks) {
    std::string text;
    for (const auto& [path, mark] : marks) {
        char hash[17];
        const auto end = std::to_chars(hash, hash + 16, mark.hash, 16).ptr;
        // to_chars writes no leading zeros, and ReadShippedList insists on 16 digits: a hash of
        // 0x1a2b becomes twelve zeros and "1a2b".
        text += std::string(16 - (end - hash), '0') + std::string(hash, end);
        text += ' ' + std::to_string(mark.size) + ' ' + path + "\r\n";
    }
    return text;
}

ShippedList ReadShippedList(std::string_view text) {
    ShippedList list;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        FileMark mark;
        const char* p = line.data();
        const char* last = line.data() + line.size();
        const auto hash = std::from_chars(p, last, mark.hash, 16);
        // Fewer than 16 digits stop the pointer early, and more either move it past or overflow.
        // The test against last comes before the dereference, since the view may end there.
        if (hash.ec != std::errc{} || hash.ptr != p + 16 || hash.ptr == last || *hash.ptr != ' ') return {};
        const auto size = std::from_chars(hash.ptr + 1, last, mark.size);
        if (size.ec != std::errc{} || size.ptr == last || *size.ptr != ' ' || size.ptr + 1 == last) return {};
        // The path is the rest of the line, so it may contain spaces. For a repeated path the
        // later line wins.
        list.marks[std::string(size.ptr + 1, last)] = mark;
    }
    // An empty text also gets here: ok is true with no marks, and each file then counts as changed
    // because its path is not found.
    list.ok = true;
    return list;
}

void RecordShippedFiles(const fs::path& installDir) {
    const std::string text = ShippedListText(MarkFiles(installDir / "geometry"));
    const fs::path record = installDir / kShippedListName;
    fs::path temporary = record;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed by hand so that a failed flush shows in the stream's state; the destructor would
        // hide it. The old record is replaced only after this succeeds.
        out.close();
        if (!out) throw fs::filesystem_error("cannot write", temporary, std::make_error_code(std::errc::io_error));
    }
    fs::rename(temporary, record);
}

std::string KeepChangedFiles(const fs::path& installDir, std::string_view date) {
    const fs::path geometry = installDir / "geometry";
    if (!fs::is_directory(geometry)) return "";
    ShippedList shipped;
    // With no record to open, shipped.ok stays false and the test below selects every file.
    if (std::ifstream in(installDir / kShippedListName, std::ios::binary); in) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        shipped = ReadShippedList(text);
    }
    std::vector<std::string> changed;
    // The whole tree is marked before anything moves, so an unreadable file throws while geometry
    // is still intact, and the renames do not disturb the folder iterator.
    for (const auto& [path, mark] : MarkFiles(geometry)) {
        const auto found = shipped.marks.find(path);
        if (!shipped.ok || found == shipped.marks.end() || !(found->second == mark)) changed.push_back(path);
    }
    // Leaving before NewBackupFolder avoids an empty backup folder.
    if (changed.empty()) return "";
    const fs::path backup = NewBackupFolder(installDir, date);
    for (const std::string& path : changed) {
        const fs::path to = backup / FromUtf8(path);
        // The backup starts empty, so "a/b.txt" needs its folder "a" made first; rename does not
        // create it.
        fs::create_directories(to.parent_path());
        fs::rename(geometry / FromUtf8(path), to);
    }
    return Utf8(backup.filename());
}
