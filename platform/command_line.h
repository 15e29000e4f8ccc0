// A Windows command line made of arguments so that the program started reads each back whole
// (CommandLineToArgvW and the C runtime split it by the same rules): a folder with spaces, a
// quote, or a backslash before its closing quote (\\server\share\) reaches the tool as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One argument, quoted when it holds a space, a tab, a quote or nothing at all; a backslash is
// doubled only where it stands before a quote or the closing one.
std::string QuotedArgument(std::string_view argument);

// The program (arguments[0], a path, which holds no quote: quoted as it is, since the program's
// name is read up to its closing quote with no backslash rule) and its arguments.
std::string CommandLine(const std::vector<std::string>& arguments);
