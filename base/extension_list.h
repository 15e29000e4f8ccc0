// Whether an extension string (GL_EXTENSIONS, or the lists GLX and WGL give) names an
// extension. The names are separated by spaces and matched whole, so "GL_EXT_texture" is not
// found in "GL_EXT_texture3D".
#pragma once

#include <string_view>

inline bool HasExtension(std::string_view list, std::string_view name) {
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

// A list the driver did not give (a null pointer) names nothing.
inline bool HasExtension(const char* list, std::string_view name) {
    return list != nullptr && HasExtension(std::string_view(list), name);
}
