// The Huffman tables of a JPEG file, looked at before the image library reads it.
#pragma once

#include <span>

// False for a JPEG file with a Huffman table of more than 256 codes. Such a file is corrupt,
// and the image library (stb_image 2.27) would write the codes past the 256 places it has
// for them. Anything that is not a JPEG file is left to the library: true.
bool JpegTablesFit(std::span<const unsigned char> bytes);
