// A teacher's tool on Windows: CommandLineToArgvW for its arguments, SetConsoleOutputCP for its
// console, its own folder for the data.
#include "platform/tool_process.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <system_error>

#include "platform/windows/wide_text.h"

std::vector<std::string> ToolArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8Path(wide[i]));
    LocalFree(wide);
    return arguments;
}

void ToolConsoleUtf8() {
    SetConsoleOutputCP(CP_UTF8);
}

std::string InstalledDataFolder() {
    const std::wstring folder = ProgramFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(std::filesystem::path(folder) / "geometry", error)) return {};
    return Utf8Path(folder);
}
