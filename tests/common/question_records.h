// Test-file fixtures: count one-line question records; question i reads "q<i>", its options
// are "a<i>" .. "e<i>", and the right one is the second, "b<i>".
#pragma once

#include <string>

inline std::string Records(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        bytes += "<Q q" + n + ">a" + n + "[b" + n + ">c" + n + ">d" + n + ">e" + n + ">\r\n";
    }
    return bytes;
}
