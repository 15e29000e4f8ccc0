// The picture decoder's code, compiled from Debian's header into the readers of every build (the
// program on Linux and on Windows, the tools, the fuzzers), so that the fuzzers try the decoder
// the program ships: only the two formats the program reads, and no side longer than it takes.
#include "platform/picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS kMaxPictureSide
#include <stb_image.h>
