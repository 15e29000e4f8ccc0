// A text without the spaces before and after it, as typed answers and names are taken.
#pragma once

#include <string_view>

constexpr std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
