// Arrays indexed from 1, as the program's tables count their elements
// (viewer options 1..4, answer options 1..5, page lines 1..14).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// An index outside a table is a fault of the program, in every build: it is named on standard
// error and the process stops at once, before anything reads or writes past the table. (A
// constant expression that reaches it does not compile.)
[[noreturn]] inline void OneBasedIndexFault(std::size_t index, std::size_t count) {
    std::fprintf(stderr, "Vellomir: index %zu outside a table of 1..%zu\n", index, count);
    std::fflush(stderr);
    std::abort();
}

template <typename T, std::size_t Count>
struct OneBased {
    std::array<T, Count> items{};

    static constexpr std::size_t count = Count;

    constexpr T& operator[](std::size_t i) {
        if (i < 1 || i > Count) OneBasedIndexFault(i, Count);
        return items[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        if (i < 1 || i > Count) OneBasedIndexFault(i, Count);
        return items[i - 1];
    }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};
