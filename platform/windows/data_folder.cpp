// The data folder on Windows: the folder of vellomir.exe first, in wide characters, so that an
// install folder named in Cyrillic is found whatever the ANSI code page.
#include "platform/data_folder.h"

#include <windows.h>

#include <string>

#include "platform/windows/wide_text.h"

namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void UseDataBesideProgram() {
    const std::wstring folder = ProgramFolder();
    if (folder.empty()) return;
    if (IsFolder(folder + L"\\images") && IsFolder(folder + L"\\geometry")) SetCurrentDirectoryW(folder.c_str());
}
