// The few POSIX calls of the shared test helpers (tests/common), for their Windows build:
// forced into each test source by the Windows test targets, so the helpers stay as they are.
#pragma once

#include <direct.h>
#include <io.h>

#include <cstdlib>
#include <cstring>

// A new folder from a template ending in XXXXXX; the template itself, or null.
inline char* mkdtemp(char* pattern) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::size_t length = std::strlen(pattern);
        if (length < 6) return nullptr;
        static unsigned counter = 0;
        unsigned value = static_cast<unsigned>(std::rand()) ^ (++counter * 2654435761u);
        for (std::size_t i = length - 6; i < length; ++i) {
            pattern[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[value % 36];
            value /= 36;
            if (value == 0) value = static_cast<unsigned>(std::rand()) + counter;
        }
        if (_mkdir(pattern) == 0) return pattern;
    }
    return nullptr;
}
