// The quoting of a Windows command line.
#include "platform/command_line.h"

std::string QuotedArgument(std::string_view argument) {
    // An empty argument left bare would vanish from the line, so it goes on to become a pair of
    // quotes.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) return std::string(argument);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Held-back backslashes are written once the next character is known: before a quote, n
        // become 2n + 1, so one becomes three, the last escaping the quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    // Undoubled, a trailing backslash would escape the closing quote.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        line += i == 0 ? "\"" + arguments[i] + "\"" : QuotedArgument(arguments[i]);
    }
    return line;
}
