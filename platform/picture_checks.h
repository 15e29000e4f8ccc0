// Picture files looked at before the image library reads them, for the broken files that
// stb_image 2.27 (Debian 12) mishandles. Anything else is left to the library: true.
#pragma once

#include <span>

// False for a JPEG file with a Huffman table of more than 256 codes. Such a file is corrupt,
// and the library would write the codes past the 256 places it has for them.
bool JpegTablesFit(std::span<const unsigned char> bytes);

// False for a binary PNM file (P5, P6) whose width, height or largest value in the header is
// above 2147483647: the library reads the digits into an int, past its range.
bool PnmNumbersFit(std::span<const unsigned char> bytes);
