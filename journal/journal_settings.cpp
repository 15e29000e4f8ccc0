// The keys of [journal], and a relative journal folder taken from its settings file's folder.
#include "journal/journal_settings.h"

#include <algorithm>

namespace {

std::size_t Utf8Characters(std::string_view text) {
    // Continuation bytes (10xxxxxx) are not counted, so a Cyrillic letter of two bytes is one
    // character towards the limit.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsAbsolute(std::string_view path) {
    if (path.empty()) return false;
    // One leading separator is enough, which covers network paths as well.
    if (path.front() == '/' || path.front() == '\\') return true;
    return path.size() >= 2 && path[1] == ':';  // a drive letter
}

}  // namespace

SettingTaken TakeJournalSetting(JournalSettings& settings, std::string_view key, std::string_view value) {
    if (key == "folder") {
        settings.folder.assign(value);
        return {};
    }
    if (key == "class") {
        if (Utf8Characters(value) <= kClassNameLimit) {
            settings.className.assign(value);
            return {};
        }
        // A class name that is too long also drops one taken earlier, leaving the default.
        settings.className = JournalSettings{}.className;
        return {SettingTaken::BadValue, "at most 50 characters", "не длиннее 50 знаков"};
    }
    return {SettingTaken::UnknownKey, {}, {}};
}

std::string JournalFolderPath(std::string_view settingsFile, std::string_view folder) {
    if (IsAbsolute(folder)) return std::string(folder);
    const std::size_t slash = settingsFile.find_last_of("/\\");
    // A settings file named without a folder gives "./journal" for "journal"; one directly under
    // the root gives "/journal", as the part before its slash is empty. An empty folder does not
    // come back empty, so test for a journal that is off before calling this.
    std::string path(slash == std::string_view::npos ? std::string_view(".") : settingsFile.substr(0, slash));
    return path + "/" + std::string(folder);
}
