// Texts of the program: single-byte Windows-1251 characters with a fixed capacity;
// characters past the capacity are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Keeps the characters inside the object, so a copy is independent and needs no heap. Only length
// tells which characters count: Clear and RemoveLast lower it and leave the old bytes in the
// array, which View and the comparison then ignore.
template <std::size_t Capacity>
struct FixedText {
    std::array<char, Capacity> chars{};
    std::size_t length = 0;  // characters held, 0..Capacity

    static constexpr std::size_t capacity = Capacity;

    constexpr void Append(char c) {
        if (length < Capacity) chars[length++] = c;
    }
    constexpr void Append(std::string_view text) {
        for (char c : text) Append(c);
    }
    constexpr void Assign(std::string_view text) {
        length = 0;
        Append(text);
    }
    constexpr void Clear() { length = 0; }
    constexpr void RemoveLast() {
        if (length > 0) --length;
    }
    constexpr bool Empty() const { return length == 0; }
    constexpr bool Full() const { return length == Capacity; }
    // Points into this object and has no terminating zero, so it must not outlive the text.
    constexpr std::string_view View() const { return {chars.data(), length}; }

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) {
        return a.View() == b.View();
    }
};
