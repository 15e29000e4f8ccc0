// The settings files read in their order, each section of each handed to its owner.
#include "app/settings.h"

#include <array>

namespace {

enum SettingsSection : std::size_t { SectionJournal, SectionTest };
constexpr std::array<std::string_view, 2> kSections{"journal", "test"};

}  // namespace

SettingsRead ParseSettings(std::string_view bytes, const Settings& before) {
    SettingsRead read;
    read.settings = before;
    const SettingsLines lines =
        ReadSettingsLines(bytes, kSections, [&read](std::size_t section, std::string_view key, std::string_view value) {
            switch (section) {
            case SectionJournal: {
                const SettingTaken taken = TakeJournalSetting(read.settings.journal, key, value);
                if (key == "folder" && taken.result == SettingTaken::Taken) read.folderGiven = true;
                return taken;
            }
            case SectionTest: return TakeTestSetting(read.settings.test, key, value);
            }
            return SettingTaken{SettingTaken::UnknownKey, {}, {}};
        });
    read.problems = lines.problems;
    read.encoding = lines.encoding;
    return read;
}

std::vector<SettingsFileRead> ReadSettingsFiles(const std::vector<std::string>& paths, Settings& settings) {
    std::vector<SettingsFileRead> files;
    for (const std::string& path : paths) {
        const DataFile file = ReadDataFileBytes(path);
        if (file.fault == FaultNotFound) continue;
        SettingsFileRead& read = files.emplace_back();
        read.path = path;
        read.fault = file.fault;
        if (file.fault != FaultNone) continue;
        SettingsRead parsed = ParseSettings(file.bytes, settings);
        if (parsed.folderGiven && !parsed.settings.journal.folder.empty())
            parsed.settings.journal.folder = JournalFolderPath(path, parsed.settings.journal.folder);
        read.encoding = parsed.encoding;
        read.problems = std::move(parsed.problems);
        settings = std::move(parsed.settings);
    }
    return files;
}
