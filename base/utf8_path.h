// Paths held as UTF-8 text. A path built from a plain std::string is taken in the system's
// narrow code page on Windows (the ANSI one, where a Cyrillic name may not fit); built from
// UTF-8 it reaches the system whole on every system, and comes back the same way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path PathOfUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}
