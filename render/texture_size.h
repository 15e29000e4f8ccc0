// The size a picture is uploaded at. OpenGL 1.1 takes only textures whose sides are powers of
// two; an implementation of 1.1 without the non-power-of-two extension (Microsoft's own
// software OpenGL, where no vendor driver is installed: virtual machines, remote desktops)
// draws any other texture as a plain rectangle, and so does any OpenGL with a texture larger
// than its GL_MAX_TEXTURE_SIZE (1024 in that one). There the picture is scaled to the next
// powers of two, and down to the limit, before upload; its texture coordinates stay 0..1, so
// it draws the same, only less sharp.
#pragma once

#include <string_view>

// The smallest power of two not below n (n >= 1).
constexpr int NextPowerOfTwo(int n) {
    int power = 1;
    while (power < n && power < (1 << 30)) power <<= 1;
    return power;
}

// The largest power of two not above n (n >= 1).
constexpr int PowerOfTwoAtMost(int n) {
    int power = 1;
    while (power <= n / 2) power <<= 1;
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

// The picture's own size, or the next powers of two where only those are taken; either way
// no side over maxSide (pixels, at least 1).
constexpr TextureSize UploadSize(int width, int height, bool onlyPowerOfTwo, int maxSide) {
    const auto side = [&](int pixels) {
        if (!onlyPowerOfTwo) return pixels < maxSide ? pixels : maxSide;
        const int power = NextPowerOfTwo(pixels);
        const int limit = PowerOfTwoAtMost(maxSide);
        return power < limit ? power : limit;
    };
    return {side(width), side(height)};
}
