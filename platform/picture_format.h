// Picture files looked at before the image library reads them, for the files that stb_image
// 2.27 (Debian 12) mishandles. Anything else is left to the library: true.
#pragma once

#include <optional>
#include <span>
#include <vector>

// False for a JPEG file with a Huffman table of more than 256 codes, or with a scan that uses
// a Huffman or quantisation table not defined before it. Such a file is corrupt; the library
// would write the codes past the 256 places it has for them, or decode with a table of
// uninitialised memory.
bool JpegTablesFit(std::span<const unsigned char> bytes);

// False for a binary PNM file (P5, P6) whose width, height or largest value in the header is
// above 2147483647: the library reads the digits into an int, past its range.
bool PnmNumbersFit(std::span<const unsigned char> bytes);

// False for a Photoshop file of four channels or more. The library divides the colours of such
// a picture by its alpha and converts results below 0 to bytes, which C++ leaves undefined.
bool PsdHasNoAlpha(std::span<const unsigned char> bytes);

// False for a PNG file with a data chunk (IDAT) longer than the bytes left after it. The
// library would fail on it anyway, but only after allocating what the chunk claims, up to
// 2 GiB for a file of a few bytes.
bool PngDataFits(std::span<const unsigned char> bytes);

// A PNG file whose first data chunk (IDAT) is empty, as the standard allows, without its empty
// data chunks: the library copies the empty chunk to a buffer it has not made yet (memcpy to
// a null pointer). Nothing for every other file, which is read as it is.
std::optional<std::vector<unsigned char>> PngWithoutEmptyData(std::span<const unsigned char> bytes);
