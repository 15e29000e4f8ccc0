// The teacher's lesson files across an upgrade or an uninstall of the Windows installation: the
// files of geometry\ that differ from what the installer shipped (changed, or added by the
// teacher) are moved into a backup folder of their own before the installer replaces or removes
// geometry\; files as shipped are not kept. A backup is never removed or written into again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The record of the shipped files, written in the install folder after each installation.
inline constexpr std::string_view kShippedListName = "geometry-shipped.txt";
// The backups: this prefix, the date, and "-2", "-3", ... where that name is taken.
inline constexpr std::string_view kBackupPrefix = "geometry.old-";

struct FileMark {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;  // FNV-1a, 64 bits, of the file's bytes
    bool operator==(const FileMark&) const = default;
};

// The mark of one file; throws std::filesystem::filesystem_error when it cannot be read.
FileMark MarkOfFile(const std::filesystem::path& file);

// The files under `folder`, by their path relative to it (UTF-8, "/" between folders).
using FileMarks = std::map<std::string, FileMark>;
FileMarks MarkFiles(const std::filesystem::path& folder);

// The record's text and its reading; a line that does not parse makes the whole record unknown
// (`ok` false), and every file then counts as changed.
std::string ShippedListText(const FileMarks& marks);
struct ShippedList {
    bool ok = false;
    FileMarks marks;
};
ShippedList ReadShippedList(std::string_view text);

// Writes the record of geometry\ as it is now into installDir (through a temporary file).
void RecordShippedFiles(const std::filesystem::path& installDir);

// Moves every file of installDir\geometry that the record does not hold as it is (or every file,
// without a record) into a new backup folder named for `date` (YYYY-MM-DD), laid out as
// geometry\ is. Returns the backup folder's name, or "" when every file is as shipped.
// Throws std::filesystem::filesystem_error when a file cannot be moved; the files moved by then
// are in the backup.
std::string KeepChangedFiles(const std::filesystem::path& installDir, std::string_view date);
