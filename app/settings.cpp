// The settings files read in their order, each section of each handed to its owner.
#include "app/settings.h"

#include <algorithm>
#include <array>

namespace {

// The values index kSections, so both lists must keep the same order.
enum SettingsSection : std::size_t { SectionJournal, SectionTest, SectionMarks };
constexpr std::array<std::string_view, 3> kSections{"journal", "test", "marks"};

}  // namespace

// Starts from a copy of the earlier settings, so a key the file leaves out keeps its value.
SettingsRead ParseSettings(std::string_view bytes, const Settings& before) {
    SettingsRead read;
    read.settings = before;
    int marksLine = 0;  // the last line that moved a mark's bound
    const auto owner = [&](std::size_t section, std::string_view key, std::string_view value, int line) {
        switch (section) {
        case SectionJournal: {
            const SettingTaken taken = TakeJournalSetting(read.settings.journal, key, value);
            if (key == "folder" && taken.result == SettingTaken::Taken) read.folderGiven = true;
            return taken;
        }
        case SectionTest: return TakeTestSetting(read.settings.test, key, value);
        case SectionMarks: {
            const SettingTaken taken = TakeMarkSetting(read.settings.test.marks, key, value);
            // A result other than UnknownKey counts, not just Taken; marksLine stays 0 when the
            // file names no bound.
            if (taken.result != SettingTaken::UnknownKey) marksLine = line;
            return taken;
        }
        }
        return SettingTaken{SettingTaken::UnknownKey, {}, {}};
    };
    SettingsLines lines = ReadSettingsLines(bytes, kSections, owner);
    read.problems = std::move(lines.problems);
    read.encoding = lines.encoding;
    // The bounds in order or not at all: a file that leaves them out of order is named at its last
    // line of them, and the program's own bounds hold.
    MarkBounds& marks = read.settings.test.marks;
    // Checked only after the last line, since bounds given one at a time may be out of order in
    // between.
    if (marksLine != 0 && !MarksInOrder(marks)) {
        const SettingsProblem problem{marksLine,         SettingsProblem::BadValue, "marks", MarkBoundsText(marks),
                                      kMarksInOrder,     kMarksInOrderRussian};
        // The search relies on the problems being in line order and puts the new one after those
        // of its own line: with problems at 3, 7 and 9 and marksLine 7, it goes in before 9.
        const auto after = std::upper_bound(read.problems.begin(), read.problems.end(), marksLine,
                                            [](int line, const SettingsProblem& p) { return line < p.line; });
        read.problems.insert(after, problem);
        // This also drops bounds that an earlier file had set.
        marks = MarkBounds{};
    }
    return read;
}

std::vector<SettingsFileRead> ReadSettingsFiles(const std::vector<std::string>& paths, Settings& settings) {
    std::vector<SettingsFileRead> files;
    for (const std::string& path : paths) {
        const DataFile file = ReadDataFileBytes(path);
        if (file.fault == FaultNotFound) continue;
        // Entered before the check for other faults, so that a file found but not readable is
        // still returned with its fault.
        SettingsFileRead& read = files.emplace_back();
        read.path = path;
        read.fault = file.fault;
        if (file.fault != FaultNone) continue;
        SettingsRead parsed = ParseSettings(file.bytes, settings);
        // A folder carried over from an earlier file was already resolved against that file's
        // path, so only one that this file sets is resolved here; an empty one stays empty.
        if (parsed.folderGiven && !parsed.settings.journal.folder.empty())
            parsed.settings.journal.folder = JournalFolderPath(path, parsed.settings.journal.folder);
        read.encoding = parsed.encoding;
        read.problems = std::move(parsed.problems);
        settings = std::move(parsed.settings);
    }
    return files;
}
