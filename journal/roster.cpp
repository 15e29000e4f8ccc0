// Reading the class lists: the folder opened by its name, its .txt files one a class, each
// file's text in whatever encoding it was saved, a pupil a line.
#include "journal/roster.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/utf8_path.h"
#include "journal/name_fold.h"
#include "settings/settings_file.h"
#include "platform/data_file.h"

namespace {

namespace fs = std::filesystem;

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A Cyrillic letter of the two-byte block: Ѐ..ӿ, whose lead bytes are 0xD0..0xD3.
bool IsCyrillicLead(unsigned char c) {
    return c >= 0xD0 && c <= 0xD3;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The spaces, tabs and no-break spaces at both ends of a UTF-8 text taken off, and every run of
// them inside made one space; control characters (a Windows-1251 byte without a character reads
// as one) left out.
std::string TidiedName(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool noBreakSpace = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
        if (c == ' ' || c == '\t' || noBreakSpace) {
            pendingSpace = !out.empty();
            i += noBreakSpace ? 1 : 0;
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += static_cast<char>(c);
    }
    return out;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The name a line holds: of its columns (a tab or ";" between them, as a spreadsheet copies or
// saves a table) the first that is not a number alone, without a number and "." or ")" before it.
std::string NameOfLine(std::string_view line) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find_first_of("\t;", start);
        std::string column = TidiedName(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
        std::size_t digits = 0;
        while (digits < column.size() && IsDigit(column[digits])) ++digits;
        if (digits > 0 && digits < column.size() && (column[digits] == '.' || column[digits] == ')'))
            column = TidiedName(std::string_view(column).substr(digits + 1));
        if (!column.empty() && !IsNumber(column)) return column;
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
}

// A's number at the front and the rest after it.
struct ClassKey {
    long long number = -1;  // -1: none
    std::string rest;
};

ClassKey KeyOfClass(std::string_view name) {
    ClassKey key;
    std::size_t digits = 0;
    while (digits < name.size() && digits < 9 && IsDigit(name[digits])) ++digits;
    if (digits > 0) {
        key.number = 0;
        for (std::size_t i = 0; i < digits; ++i) key.number = key.number * 10 + (name[i] - '0');
    }
    key.rest = FoldedName(name.substr(digits));
    return key;
}

// The characters of a UTF-8 text up to a count, whole ones only.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(text.substr(0, i));
}

bool HasRosterExtension(const fs::path& path) {
    std::string extension = Utf8OfPath(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == kRosterExtension;
}

Rosters Unreadable(std::string folder, std::string problem) {
    Rosters rosters;
    rosters.state = Rosters::Unreadable;
    rosters.folder = std::move(folder);
    rosters.problem = std::move(problem);
    return rosters;
}

}  // namespace

bool IsPupilName(std::string_view utf8) {
    int letters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool letter = IsAsciiLetter(c) || (IsCyrillicLead(c) && i + 1 < utf8.size());
        if (i == 0 && !letter) return false;
        if (letter) ++letters;
        if (IsCyrillicLead(c)) ++i;
    }
    return letters >= 2;
}

bool ClassNameBefore(std::string_view a, std::string_view b) {
    const ClassKey left = KeyOfClass(a), right = KeyOfClass(b);
    if (left.number != right.number) return left.number < right.number;
    return left.rest < right.rest;
}

std::vector<std::string> RosterPupils(std::string_view bytes, const std::string& fileName,
                                      std::vector<RosterSkip>& skipped) {
    SettingsEncoding encoding = SettingsEncoding::Utf8;
    const std::string text = SettingsText(bytes, encoding);
    struct Pupil {
        std::string folded, name;
    };
    std::vector<Pupil> pupils;
    std::string_view rest = text;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size()
                                                         : end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
        std::string name = NameOfLine(line);
        if (name.empty() && TidiedName(line).empty()) continue;
        if (!IsPupilName(name)) {
            skipped.push_back({fileName, lineNumber, TidiedName(line)});
            continue;
        }
        if (pupils.size() == kRosterPupilsMost) break;
        std::string folded = FoldedName(name);
        const bool again =
            std::any_of(pupils.begin(), pupils.end(), [&](const Pupil& pupil) { return pupil.folded == folded; });
        if (!again) pupils.push_back({std::move(folded), std::move(name)});
    }
    std::stable_sort(pupils.begin(), pupils.end(), [](const Pupil& a, const Pupil& b) { return a.folded < b.folded; });
    std::vector<std::string> names;
    names.reserve(pupils.size());
    for (Pupil& pupil : pupils) names.push_back(std::move(pupil.name));
    return names;
}

Rosters ReadRosters(std::string_view journalFolder) {
    if (journalFolder.empty()) return {};
    std::error_code error;
    // A share that is away holds whatever lists it has: the pupil is told why none is offered.
    if (!fs::is_directory(PathOfUtf8(journalFolder), error))
        return Unreadable(std::string(journalFolder), "папка журнала недоступна");
    fs::path folder;
    for (std::string_view name : kRosterFolderNames) {
        const fs::path candidate = PathOfUtf8(journalFolder) / PathOfUtf8(name);
        if (fs::exists(candidate, error)) {
            folder = candidate;
            break;
        }
    }
    if (folder.empty()) return {};
    const std::string shown = Utf8OfPath(folder);
    if (!fs::is_directory(folder, error)) return Unreadable(shown, "«классы» — не папка");
    fs::directory_iterator entries(folder, error);
    if (error) return Unreadable(shown, "папка «классы» не читается (нет доступа)");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries)
        if (HasRosterExtension(entry.path())) files.push_back(entry.path());
    if (files.empty()) return Unreadable(shown, "в папке «классы» нет списков (файлов .txt)");
    std::sort(files.begin(), files.end());

    Rosters rosters;
    rosters.folder = shown;
    int unreadable = 0;
    for (const fs::path& file : files) {
        if (rosters.classes.size() == kRosterClassesMost) break;
        const DataFile bytes = ReadDataFileBytes(Utf8OfPath(file));
        if (bytes.fault != FaultNone) {
            ++unreadable;
            continue;
        }
        RosterClass roster;
        roster.name = FirstCharacters(TidiedName(Utf8OfPath(file.stem())), kRosterClassNameMost);
        roster.pupils = RosterPupils(bytes.bytes, Utf8OfPath(file.filename()), rosters.skipped);
        if (roster.name.empty() || roster.pupils.empty()) continue;
        // Two files of one class («10А.txt», «10а.TXT»): one list.
        const std::string folded = FoldedName(roster.name);
        const auto same = std::find_if(rosters.classes.begin(), rosters.classes.end(),
                                       [&](const RosterClass& c) { return FoldedName(c.name) == folded; });
        if (same == rosters.classes.end()) {
            rosters.classes.push_back(std::move(roster));
            continue;
        }
        std::vector<RosterSkip> ignored;
        std::string joined;
        for (const std::string& pupil : same->pupils) joined += pupil + "\n";
        for (const std::string& pupil : roster.pupils) joined += pupil + "\n";
        same->pupils = RosterPupils(joined, {}, ignored);
    }
    if (rosters.classes.empty())
        return Unreadable(shown, unreadable > 0 ? "списки в папке «классы» не читаются (нет доступа)"
                                                : "списки в папке «классы» пусты");
    std::sort(rosters.classes.begin(), rosters.classes.end(),
              [](const RosterClass& a, const RosterClass& b) { return ClassNameBefore(a.name, b.name); });
    rosters.state = Rosters::Read;
    return rosters;
}
