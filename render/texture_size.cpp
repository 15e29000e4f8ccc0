// The implementation's texture sizes, read from its version and extension strings.
#include "render/texture_size.h"

#include <charconv>

namespace {

bool HasExtension(std::string_view list, std::string_view name) {
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

bool OnlyPowerOfTwoTextures(std::string_view version, std::string_view extensions) {
    if (HasExtension(extensions, "GL_ARB_texture_non_power_of_two")) return false;
    // "major.minor", then anything (a release number, the vendor's words).
    int major = 1;
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major < 2;
}
