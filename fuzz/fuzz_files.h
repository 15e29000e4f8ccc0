// The data files of the file-reading fuzzers: the input's bytes written to a file of a
// private folder, so that the program's own reader opens and reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A folder of this process in memory (/dev/shm), made on the first call and removed at exit.
// Its path is short (17 characters): lesson file bases use only their first 20.
const std::string& FuzzFolder();

// Writes the bytes to the file at path, replacing what it held.
void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);
