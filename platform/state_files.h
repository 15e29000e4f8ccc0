// The files the program keeps for this user between its runs, in a folder of the user's own: the
// installation's id and the journal's records that wait for the journal folder. Paths in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// $XDG_STATE_HOME/vellomir, else ~/.local/state/vellomir on Linux; %LOCALAPPDATA%\Vellomir on
// Windows. Empty when the system names no such folder (no home, no local application data).
std::string StateFolderPath();

// Makes the folder and the folders on its way, for this user alone where it makes them; true
// when it is a folder afterwards.
bool MakeFolder(std::string_view path);

// Puts bytes into a new file at path in one piece: a temporary file beside it, flushed, then
// linked into place only when path does not exist yet. False, and the file at path untouched,
// when it exists or the writing fails.
bool WriteNewFile(std::string_view path, std::string_view bytes);

// Puts bytes over the file at path in one piece (a temporary file flushed, then renamed onto
// it), so that a stop at any moment leaves the old file or the new one.
bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

// Removes the file at path; true when it is gone (or was not there).
bool RemoveFile(std::string_view path);

// An exclusive lock on the file at path (made when missing), held by this process until
// UnlockStateFile; `held` false when it could not be taken.
struct FileLock {
    std::intptr_t handle = -1;
    bool held = false;
};
FileLock LockStateFile(std::string_view path);
void UnlockStateFile(FileLock& lock);
