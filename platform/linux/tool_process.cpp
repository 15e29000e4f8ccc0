// A teacher's tool on Linux: its arguments as given, /proc/self/exe for its place.
#include "platform/tool_process.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> ToolArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void ToolConsoleUtf8() {}

std::string InstalledDataFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path data = self.parent_path().parent_path() / "share" / "vellomir";
    if (!std::filesystem::is_directory(data / "geometry", error)) return {};
    return data.string();
}
