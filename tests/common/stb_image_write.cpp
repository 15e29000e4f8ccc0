// The picture writer the test helpers use (common/temp_folder.h), compiled from Debian's header
// for the Linux and the Windows tests: the tests link no library of stb's, so that the pictures
// they read go through the decoder the program ships.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
