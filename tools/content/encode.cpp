// UTF-8 sources to Windows-1251 files, refused whole when one character does not convert.
#include "tools/content/encode.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/cp1251.h"
#include "tools/content/text_bytes.h"

namespace fs = std::filesystem;

namespace {

struct ByteSink {
    std::string bytes;
    void Append(char c) { bytes += c; }
};

// The character of a UTF-8 sequence that is well formed in its shape (a lead byte and its
// continuation bytes); length 0 when it is not.
struct Utf8Sequence {
    char32_t c = 0;
    std::size_t length = 0;
};

Utf8Sequence DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size()) return {};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

std::string ByteCode(unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    return code;
}

// The problem at offset, where the conversion stopped; returns how many bytes it covers.
std::size_t DescribeFailure(std::string_view utf8, std::size_t offset, EncodedText& result) {
    const Utf8Sequence sequence = DecodeUtf8(utf8.substr(offset));
    EncodeProblem problem{LineOfOffset(utf8, offset), {}};
    if (sequence.length == 0) {
        problem.message = "неверная запись UTF-8 (байт " + ByteCode(static_cast<unsigned char>(utf8[offset])) + ")";
        result.problems.push_back(problem);
        return 1;
    }
    std::string shown;
    AppendUtf8(shown, sequence.c);
    problem.message = "знака " + CodePointName(sequence.c) + " «" + shown + "» нет в кодировке Windows-1251";
    result.problems.push_back(problem);
    return sequence.length;
}

std::string ReadBytes(const fs::path& path, bool& ok) {
    std::ifstream file(path, std::ios::binary);
    ok = static_cast<bool>(file);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ok = ok && !file.bad();
    return bytes;
}

bool WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

EncodedText EncodeSource(std::string_view utf8) {
    EncodedText result;
    ByteSink sink;
    std::size_t start = 0;
    while (start < utf8.size()) {
        const Cp1251Failure failure = Utf8ToCp1251(utf8.substr(start), sink);
        if (!failure.failed) break;
        start += failure.offset;
        start += DescribeFailure(utf8, start, result);
    }
    if (!result.problems.empty()) return result;

    // The bytes must give the source back: a character written in a roundabout way (an
    // over-long UTF-8 sequence) would otherwise change in the next edit of the file.
    const std::string back = Cp1251ToUtf8(sink.bytes);
    if (back != utf8) {
        const auto mismatch = std::mismatch(back.begin(), back.end(), utf8.begin(), utf8.end());
        const auto offset = static_cast<std::size_t>(mismatch.second - utf8.begin());
        const std::string byte = offset < utf8.size() ? ByteCode(static_cast<unsigned char>(utf8[offset])) : "конец";
        result.problems.push_back({LineOfOffset(utf8, offset),
                                   "текст не восстанавливается из Windows-1251 без изменений (байт " + byte + ")"});
        return result;
    }
    result.bytes = std::move(sink.bytes);
    return result;
}

bool EncodeFolder(const fs::path& sourceFolder, const fs::path& destinationFolder, std::ostream& errors) {
    std::error_code error;
    std::vector<fs::path> sources;
    for (fs::directory_iterator entry(sourceFolder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || !entry->is_regular_file()) continue;
        sources.push_back(entry->path());
    }
    if (error) {
        errors << sourceFolder.string() << ": папка не читается: " << error.message() << "\n";
        return false;
    }
    std::sort(sources.begin(), sources.end());

    std::vector<std::string> encoded;
    bool ok = true;
    for (const fs::path& source : sources) {
        bool read = false;
        const std::string utf8 = ReadBytes(source, read);
        if (!read) {
            errors << source.string() << ": файл не читается\n";
            ok = false;
            continue;
        }
        EncodedText text = EncodeSource(utf8);
        for (const EncodeProblem& problem : text.problems)
            errors << source.string() << ":" << problem.line << ": " << problem.message << "\n";
        ok = ok && text.problems.empty();
        encoded.push_back(std::move(text.bytes));
    }
    if (!ok) return false;

    // Written beside the destination and put in its place only when complete, so that a
    // failed run leaves the previous files and a source removed leaves no stale file.
    const fs::path fresh = destinationFolder.parent_path() / (destinationFolder.filename().string() + ".new");
    fs::remove_all(fresh, error);
    fs::create_directories(fresh, error);
    for (std::size_t i = 0; i < sources.size() && !error; ++i) {
        if (!WriteBytes(fresh / sources[i].filename(), encoded[i])) {
            errors << (fresh / sources[i].filename()).string() << ": файл не записывается\n";
            fs::remove_all(fresh, error);
            return false;
        }
    }
    if (!error) fs::remove_all(destinationFolder, error);
    if (!error) fs::rename(fresh, destinationFolder, error);
    if (error) {
        errors << destinationFolder.string() << ": папка не записывается: " << error.message() << "\n";
        fs::remove_all(fresh, error);
        return false;
    }
    return true;
}
