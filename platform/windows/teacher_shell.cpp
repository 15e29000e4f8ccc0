// The Start-menu entries' services on Windows: SHGetFolderPathW and GetTempPathW for the
// folders, CreateProcessW with inherited file handles and CREATE_NO_WINDOW for the tools,
// MessageBoxW, ShellExecuteW; every path and text in wide characters.
#include "platform/teacher_shell.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/windows/wide_text.h"
#include "platform/command_line.h"

namespace {

// The system's words for an error, in UTF-8.
std::string Reason(DWORD code) {
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, so the pointer's own
    // address is passed, and LocalFree must release it. When the call fails, the pointer stays
    // null, which LocalFree accepts.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8 = length > 0 ? Utf8Path(std::wstring_view(text, length)) : std::string();
    LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' || utf8.back() == '.'))
        utf8.pop_back();
    // A code the system has no words for still gives a text with its number, such as «ошибка
    // 1234», so a caller's message never ends in nothing.
    return utf8.empty() ? "ошибка " + std::to_string(code) : utf8;
}

// The limit of three characters keeps a drive's root whole: «C:\Temp\» becomes «C:\Temp», while
// «C:\» stays, because «C:» alone means the drive's current folder.
std::string WithoutLastSeparator(std::wstring folder) {
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return Utf8Path(folder);
}

// A handle the child takes as one of its standard streams.
HANDLE Inherited(const wchar_t* name, DWORD access, DWORD creation) {
    // The TRUE makes the handle inheritable; without it the child could not use the handle as a
    // standard stream.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

std::string LauncherFolder() {
    return Utf8Path(ProgramFolder());
}

std::string DocumentsFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    return WithoutLastSeparator(folder);
}

std::string TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(static_cast<DWORD>(std::size(folder)), folder);
    // On success the count leaves out the closing null; a count larger than the buffer is the room
    // needed, with nothing usable written.
    if (n == 0 || n > std::size(folder)) return {};
    return WithoutLastSeparator(std::wstring(folder, n));
}

// Blocks until the tool ends and returns its exit status. When it cannot be started, the result is
// -1 and error is filled. The arguments must not be empty: the first is the program.
int RunHidden(const std::vector<std::string>& arguments, const std::string& folder, const std::string& errorsTo,
              bool keepOutput, std::string& error) {
    const HANDLE errors = Inherited(WidePath(errorsTo).c_str(), GENERIC_WRITE, CREATE_ALWAYS);
    if (errors == INVALID_HANDLE_VALUE) {
        error = errorsTo + ": " + Reason(GetLastError());
        return -1;
    }
    const HANDLE nothing = Inherited(L"NUL", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    // With keepOutput both streams share one handle and so one file position: they follow each
    // other in the file and do not overwrite.
    startup.hStdOutput = keepOutput ? errors : nothing;
    startup.hStdError = errors;
    // CreateProcessW may write into its command line, so it gets a modifiable buffer.
    std::wstring command = WidePath(CommandLine(arguments));
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(WidePath(arguments.front()).c_str(), command.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, WidePath(folder).c_str(), &startup, &process) != 0;
    // Read before the handles are closed, since CloseHandle may replace the thread's last error.
    const DWORD startError = GetLastError();
    CloseHandle(errors);
    if (nothing != INVALID_HANDLE_VALUE) CloseHandle(nothing);
    if (!started) {
        error = arguments.front() + ": " + Reason(startError);
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

void ShowMessage(const std::string& title, const std::string& text) {
    MessageBoxW(nullptr, WidePath(text).c_str(), WidePath(title).c_str(),
                MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

bool OpenFile(const std::string& file, std::string& error) {
    // Some shell extensions a browser or an editor registers need COM on the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", WidePath(file).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // S_FALSE (COM already initialized here) also counts as success and needs its own
    // CoUninitialize; a refused call must not be balanced.
    if (SUCCEEDED(com)) CoUninitialize();
    // ShellExecuteW reports success by a value above 32; lower ones are error codes.
    if (result > 32) return true;
    error = result == SE_ERR_NOASSOC ? "на компьютере нет программы, которая открывает такие файлы"
                                     : Reason(static_cast<DWORD>(result));
    return false;
}
