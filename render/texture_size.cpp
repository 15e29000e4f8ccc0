// The implementation's texture sizes, read from its version and extension strings.
#include "render/texture_size.h"

#include "base/extension_list.h"
#include "base/gl_version.h"

bool OnlyPowerOfTwoTextures(std::string_view version, std::string_view extensions) {
    if (HasExtension(extensions, "GL_ARB_texture_non_power_of_two")) return false;
    return ParseGlVersion(version).major < 2;
}
