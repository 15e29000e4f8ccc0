// stb_image from Debian's header, compiled here with the fuzzers' coverage and sanitizers
// (the program links Debian's prebuilt libstb, which the fuzzer could not see into).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
