// What the teacher's Start-menu entries take from Windows (platform/windows/teacher_shell.cpp):
// the user's folders, a tool run without a window with its output kept in a file, a message box,
// and a file opened in the program Windows opens it with. Paths and texts in UTF-8. Only the
// Windows build has the entries; on Linux a teacher runs the tools in a terminal.
#pragma once

#include <string>
#include <vector>

// The folder the launcher is in (the installation's, beside vellomir.exe).
std::string LauncherFolder();
// The user's Documents and temporary folders; empty when the system names none.
std::string DocumentsFolder();
std::string TemporaryFolder();

// Runs arguments[0] (a full path) with its arguments in folder, without a console window, and
// waits for it: its standard error goes to the new file errorsTo, and so does its standard
// output when keepOutput, which is otherwise dropped. Its exit status; -1 when it could not be
// started, with the reason in error.
int RunHidden(const std::vector<std::string>& arguments, const std::string& folder, const std::string& errorsTo,
              bool keepOutput, std::string& error);

// A message box over every window, with a warning sign, until the teacher presses OK.
void ShowMessage(const std::string& title, const std::string& text);

// Opens file in the program the system opens its kind of file with (the browser for a page,
// the text editor for a text); false, with the reason, when none did.
bool OpenFile(const std::string& file, std::string& error);
