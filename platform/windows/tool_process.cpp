// A teacher's tool on Windows: CommandLineToArgvW for its arguments, SetConsoleOutputCP for its
// console, GetModuleFileNameW for its place.
#include "platform/tool_process.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <system_error>

#include "base/utf8_path.h"

namespace {

constexpr DWORD kLongestPath = 32768;  // characters of the longest path Windows takes

std::string Utf8(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(n - 1));
    return utf8;
}

}  // namespace

std::vector<std::string> ToolArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void ToolConsoleUtf8() {
    SetConsoleOutputCP(CP_UTF8);
}

std::string InstalledDataFolder() {
    std::wstring self(kLongestPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), kLongestPath);
    if (length == 0 || length >= kLongestPath) return {};
    self.resize(length);
    const std::filesystem::path folder = std::filesystem::path(self).parent_path();
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "geometry", error)) return {};
    return Utf8OfPath(folder);
}
