// The picture decoder's code, compiled once into the Windows build from Debian's header (the
// Linux build links Debian's library of it). Only the two formats the program reads.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#include <stb_image.h>
