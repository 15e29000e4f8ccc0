// The size a picture is uploaded at. OpenGL 1.1 takes only textures whose sides are powers of
// two; an implementation of 1.1 without the non-power-of-two extension (Microsoft's own
// software OpenGL, where no vendor driver is installed: virtual machines, remote desktops)
// draws any other texture as a plain rectangle. There the picture is scaled up to the next
// powers of two before upload; its texture coordinates stay 0..1, so it draws the same.
#pragma once

#include <string_view>

// The smallest power of two not below n (n >= 1).
constexpr int NextPowerOfTwo(int n) {
    int power = 1;
    while (power < n && power < (1 << 30)) power <<= 1;
    return power;
}

// Whether the implementation of that GL_VERSION and GL_EXTENSIONS takes only power-of-two
// textures: a version below 2.0 without GL_ARB_texture_non_power_of_two. An unreadable
// version counts as 1.1.
bool OnlyPowerOfTwoTextures(std::string_view version, std::string_view extensions);

struct TextureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextureSize&, const TextureSize&) = default;
};

// The picture's own size, or the next powers of two where only those are taken.
constexpr TextureSize UploadSize(int width, int height, bool onlyPowerOfTwo) {
    if (!onlyPowerOfTwo) return {width, height};
    return {NextPowerOfTwo(width), NextPowerOfTwo(height)};
}

// Set by a test to take the power-of-two path on an implementation that does not need it.
inline bool forcePowerOfTwoTextures = false;
