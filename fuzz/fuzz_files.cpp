// The private folder of a fuzzer process.
#include "fuzz_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Empty until FuzzFolder has made the folder, which is how later calls know to reuse it.
std::string folder;

void RemoveFolder() {
    // With an error code, a failed removal does not throw during exit.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace

const std::string& FuzzFolder() {
    if (folder.empty()) {
        char pattern[] = "/dev/shm/vfXXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder = pattern;
        std::atexit(RemoveFolder);
    }
    return folder;
}

void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // fclose is checked too, since buffered bytes may fail only when flushed.
    if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}
