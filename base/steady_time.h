// The steady clock's time, which never goes back: for paces and for how long something took.
#pragma once

#include <chrono>
#include <cstdint>

inline std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline std::int64_t SteadyMs() {
    return SteadyNanoseconds() / 1'000'000;
}
