// The picture writer the test helpers use, compiled from Debian's header for the Windows tests.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
