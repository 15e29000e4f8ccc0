// The version an OpenGL gives in GL_VERSION: "major.minor", then anything (a release number,
// the vendor's words); 1.1, the least the program is made for, where it cannot be read.
#pragma once

#include <charconv>
#include <string_view>

struct GlVersion {
    int major = 1;
    int minor = 1;
};

inline GlVersion ParseGlVersion(std::string_view version) {
    const char* end = version.data() + version.size();
    int major = 0, minor = 0;
    const auto [afterMajor, majorError] = std::from_chars(version.data(), end, major);
    if (majorError != std::errc{} || afterMajor == end || *afterMajor != '.') return {};
    const auto [afterMinor, minorError] = std::from_chars(afterMajor + 1, end, minor);
    if (minorError != std::errc{} || major < 1) return {};
    return {major, minor};
}
