// The installation's settings.ini across an upgrade, the installer's journal folder written into
// it, and the uninstaller's choice to keep it.
#include "tools/keep/settings_keep.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "app/settings.h"
#include "tools/keep/keep.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened must not pass for an empty one: SetJournalFolder would then
    // replace all its settings with a lone [journal] section.
    if (!in) throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::io_error));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes beside the file and renames over it, so a failed write leaves the old contents in place.
// The stream is closed before the check, to bring out flush errors, and before the rename.
void WriteThroughNewFile(const fs::path& file, const std::string& bytes) {
    fs::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) throw fs::filesystem_error("cannot write", temporary, std::make_error_code(std::errc::io_error));
    }
    fs::rename(temporary, file);
}

// The result is a view into the argument's characters, valid only as long as they are.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change, so the bytes of UTF-8 letters beyond ASCII stay whole and the
    // locale plays no part.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The lines of a text ended by CR LF, LF or CR alone, without their ends.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF is skipped as one end, or it would add a blank line: "a\r\nb\rc" gives a, b, c. An
        // end at the very end of the text adds no empty line.
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return lines;
}

// "[journal]" of a line, lower case; empty when the line is no section heading.
std::string SectionOf(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return {};
    const std::size_t close = line.find(']');
    // Text after the bracket is ignored, so "[ Journal ] x" gives "journal"; "[]" gives an empty
    // name and so counts as no heading.
    return close == std::string_view::npos ? std::string() : Lower(Trim(line.substr(1, close - 1)));
}

// The key must be passed in lower case, as only the line's side is lowered. "Folder = x" matches
// "folder", while "# folder = x" does not.
bool IsKey(std::string_view line, std::string_view key) {
    line = Trim(line);
    const std::size_t equals = line.find('=');
    return !line.starts_with('#') && equals != std::string_view::npos && Lower(Trim(line.substr(0, equals))) == key;
}

}  // namespace

void SetSettingsAside(const fs::path& installDir) {
    const fs::path settings = installDir / kSettingsName;
    const fs::path aside = installDir / kSettingsAsideName;
    // A file already aside is not overwritten: it may be left from a run that never reached
    // RestoreSettings, or kept by ForgetSettings.
    if (fs::exists(settings) && !fs::exists(aside)) fs::rename(settings, aside);
}

void RestoreSettings(const fs::path& installDir) {
    const fs::path settings = installDir / kSettingsName;
    const fs::path aside = installDir / kSettingsAsideName;
    if (fs::exists(settings)) {
        FileMarks shipped;
        // The mark is taken before the rename below, while settings.ini is still the installer's.
        // In the other order the user's own settings would be recorded as shipped, and
        // ForgetSettings would delete them.
        shipped[std::string(kSettingsName)] = MarkOfFile(settings);
        WriteThroughNewFile(installDir / kSettingsShippedName, ShippedListText(shipped));
    }
    if (fs::exists(aside)) fs::rename(aside, settings);
}

std::string JournalFolderOf(std::string_view bytes) {
    return ParseSettings(bytes).settings.journal.folder;
}

std::string SettingsWithFolder(std::string_view bytes, std::string_view folder) {
    SettingsEncoding encoding{};
    std::vector<std::string> lines = Lines(SettingsText(bytes, encoding));
    const std::string entry = folder.empty() ? std::string("folder =") : "folder = \"" + std::string(folder) + "\"";
    std::string section;
    // lines.size() stands for "no [journal] heading found".
    std::size_t heading = lines.size();
    bool set = false;
    for (std::size_t i = 0; i < lines.size() && !set; ++i) {
        if (const std::string name = SectionOf(lines[i]); !name.empty()) {
            section = name;
            // The first [journal] heading is remembered as the place to insert, but the search for
            // the key goes on through any later [journal] section.
            if (name == "journal" && heading == lines.size()) heading = i;
        } else if (section == "journal" && IsKey(lines[i], "folder")) {
            // The whole line is replaced, and the loop ends here, so a second folder line further
            // down stays as it is.
            lines[i] = entry;
            set = true;
        }
    }
    if (!set && heading < lines.size()) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(heading) + 1, entry);
    } else if (!set) {
        // A blank line separates the new section from what comes before, unless the last line is
        // already blank or there are no lines.
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.emplace_back("[journal]");
        lines.push_back(entry);
    }
    std::string out = "\xEF\xBB\xBF";
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

void SetJournalFolder(const fs::path& installDir, std::string_view folder) {
    const fs::path settings = installDir / kSettingsName;
    const std::string bytes = fs::exists(settings) ? ReadAll(settings) : std::string();
    // An unchanged folder leaves the file byte for byte as it was; a rewrite could alter its line
    // ends, and ForgetSettings would then take it for changed.
    if (fs::exists(settings) && JournalFolderOf(bytes) == folder) return;
    WriteThroughNewFile(settings, SettingsWithFolder(bytes, folder));
}

bool ForgetSettings(const fs::path& installDir) {
    const fs::path settings = installDir / kSettingsName;
    const fs::path aside = installDir / kSettingsAsideName;
    const fs::path record = installDir / kSettingsShippedName;
    // Removing a file that does not exist is no error, so this and the removal of the record need
    // no check first.
    fs::remove(aside);
    bool kept = false;
    if (fs::exists(settings)) {
        const ShippedList shipped = fs::exists(record) ? ReadShippedList(ReadAll(record)) : ShippedList{};
        const auto found = shipped.marks.find(std::string(kSettingsName));
        // In doubt the file is kept: no record, an unreadable one or one without this name all
        // count as a difference.
        kept = !shipped.ok || found == shipped.marks.end() || !(found->second == MarkOfFile(settings));
        // Kept settings stay under the aside name, where SetSettingsAside leaves them alone and
        // RestoreSettings puts them back at a later installation.
        if (kept)
            fs::rename(settings, aside);
        else
            fs::remove(settings);
    }
    fs::remove(record);
    return kept;
}
