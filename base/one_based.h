// Arrays indexed from 1, as the program's tables count their elements
// (viewer options 1..4, answer options 1..5, page lines 1..14).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t Count>
struct OneBased {
    std::array<T, Count> items{};

    static constexpr std::size_t count = Count;

    constexpr T& operator[](std::size_t i) {
        assert(i >= 1 && i <= Count);
        return items[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= Count);
        return items[i - 1];
    }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};
