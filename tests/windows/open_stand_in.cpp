// What the Wine tests register as the program that opens a page or a text (in place of the
// browser and the editor): it writes the file it was given, in UTF-8, as a line of a record
// file, so that a test sees what the launcher opened without a browser coming up.
//   open_stand_in.exe RECORD FILE
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
    return text;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (argv == nullptr || count != 3) return 2;
    FILE* record = _wfopen(argv[1], L"ab");
    if (record == nullptr) return 3;
    std::fprintf(record, "%s\n", Utf8(argv[2]).c_str());
    std::fclose(record);
    return 0;
}
