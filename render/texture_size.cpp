// The implementation's texture sizes, read from its version and extension strings.
#include "render/texture_size.h"

#include <charconv>

#include "base/extension_list.h"

bool OnlyPowerOfTwoTextures(std::string_view version, std::string_view extensions) {
    if (HasExtension(extensions, "GL_ARB_texture_non_power_of_two")) return false;
    // "major.minor", then anything (a release number, the vendor's words).
    int major = 1;
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major < 2;
}
