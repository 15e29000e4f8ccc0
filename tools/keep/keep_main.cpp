// vellomir-keep, run by the Windows installer and uninstaller in the install folder:
//   vellomir-keep keep              the changed and added lesson files into a new backup folder;
//                                   prints its name (nothing when every file is as shipped)
//   vellomir-keep record            the record of the files just installed
//   vellomir-keep settings-aside    settings.ini set aside before the installer's files come
//   vellomir-keep settings-restore  the shipped settings.ini's mark recorded, the one set aside back
//   vellomir-keep journal-folder    prints the journal's folder settings.ini names
//   vellomir-keep set-journal DIR   writes DIR as the journal's folder into settings.ini
//   vellomir-keep settings-forget   at an uninstall: settings.ini removed when it is as shipped;
//                                   prints "settings.ini" when it differs and is kept
// Status 0 when done, 1 with a line on standard error when a file could not be kept or written
// (the installer then stops before it replaces anything), 2 for a wrong call.
#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/keep/keep.h"
#include "tools/keep/settings_keep.h"

namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char date[16] = "unknown-date";
    if (const std::tm* local = std::localtime(&now)) std::strftime(date, sizeof date, "%Y-%m-%d", local);
    return date;
}

// The arguments in UTF-8: on Windows from the wide command line, so that a folder named in any
// script reaches the settings whole whatever the ANSI code page.
std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), n, nullptr, nullptr);
        arguments.push_back(text);
    }
    LocalFree(wide);
    (void)argc;
#else
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

// A folder the installer quoted with its last backslash ("C:\Журнал\") comes through the command
// line's rules as C:\Журнал" : a Windows path holds no quote, so that one stands for the backslash.
std::string FolderArgument(std::string folder) {
    if (folder.ends_with('"')) folder.back() = '\\';
    return folder;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = Arguments(argc, argv);
    const std::string_view command = arguments.empty() ? "" : std::string_view(arguments[0]);
    const bool oneWord = arguments.size() == 1;
    const bool known = (oneWord && (command == "keep" || command == "record" || command == "settings-aside" ||
                                    command == "settings-restore" || command == "journal-folder" ||
                                    command == "settings-forget")) ||
                       (arguments.size() == 2 && command == "set-journal");
    if (!known) {
        std::fputs("usage: vellomir-keep keep|record|settings-aside|settings-restore|journal-folder|settings-forget, "
                   "or vellomir-keep set-journal FOLDER (in the install folder)\n",
                   stderr);
        return 2;
    }
    try {
        const std::filesystem::path here = std::filesystem::current_path();
        if (command == "record") {
            RecordShippedFiles(here);
        } else if (command == "keep") {
            std::fputs(KeepChangedFiles(here, Today()).c_str(), stdout);
        } else if (command == "settings-aside") {
            SetSettingsAside(here);
        } else if (command == "settings-restore") {
            RestoreSettings(here);
        } else if (command == "journal-folder") {
            std::fputs(JournalFolderOf(ReadAll(here / kSettingsName)).c_str(), stdout);
        } else if (command == "set-journal") {
            SetJournalFolder(here, FolderArgument(arguments[1]));
        } else if (ForgetSettings(here)) {
            std::fputs(std::string(kSettingsName).c_str(), stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellomir-keep: %s\n", error.what());
        return 1;
    }
    return 0;
}
