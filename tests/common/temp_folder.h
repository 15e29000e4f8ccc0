// A folder of its own for a test's files, removed with everything in it when the test ends,
// and the picture files the tests need, written by stb_image_write.
#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellomir-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file under the folder, making its folders; returns its full path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // A BMP (channels 3) or PNG (channels 1..4) picture, rows from the top.
    std::filesystem::path WritePicture(const std::string& name, int width, int height, int channels,
                                       const std::vector<std::uint8_t>& pixels) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        if (file.extension() == ".bmp")
            stbi_write_bmp(file.string().c_str(), width, height, channels, pixels.data());
        else
            stbi_write_png(file.string().c_str(), width, height, channels, pixels.data(), width * channels);
        return file;
    }

private:
    std::filesystem::path path_;
};

// Runs the test's body with the working directory changed, and changes it back.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};
