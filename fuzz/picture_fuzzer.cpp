// Picture files on arbitrary bytes: the decoding step of the texture loader. A picture that
// decodes is a BMP or PNG file a texture can be made of: RGB or RGBA, every pixel there; a
// file of any other format is refused (the corpus keeps pictures in all the formats the
// image library reads).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fuzz_check.h"
#include "platform/picture.h"
#include "platform/picture_format.h"

// Large pictures are decoded by the same code as small ones, but take seconds each under the
// sanitizers instead of a millisecond: the fuzzer refuses them as the program refuses
// pictures past its own limit.
constexpr std::int64_t kFuzzMaxPixels = 128 * 128;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const std::optional<Picture> picture = DecodePicture(bytes, kFuzzMaxPixels);
    if (!picture) return 0;
    FUZZ_CHECK(FormatAccepted(PictureFormatOf(bytes)));
    FUZZ_CHECK(picture->width > 0 && picture->height > 0);
    FUZZ_CHECK(static_cast<std::int64_t>(picture->width) * picture->height <= kFuzzMaxPixels);
    FUZZ_CHECK(picture->channels == 3 || picture->channels == 4);
    FUZZ_CHECK(picture->pixels.size() ==
               static_cast<std::size_t>(picture->width) * picture->height * picture->channels);
    return 0;
}
