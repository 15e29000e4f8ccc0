// Frame pacing: at most 60 frames a second, so that the animations that advance a step a frame
// (menu roll, intro fade, page decoration) run at their intended speed on every machine and an
// idle screen leaves the CPU to others. Where the buffer swap waits for the display, the frames
// come at the display's rate and the pace never has to wait. Pure arithmetic on a steady
// clock's nanoseconds, so that it is tested as data.
#pragma once

#include <cstdint>

inline constexpr std::int64_t kFramePeriodNs = 1'000'000'000 / 60;
// A frame due sooner than this starts at once: a wake-up costs more than it would gain, and a
// swap that waits for a 60 Hz display lands within it of the due time.
inline constexpr std::int64_t kFrameSlackNs = 1'000'000;

struct FramePace {
    std::int64_t due = 0;  // earliest start of the next frame, steady-clock ns; 0 before the first
};

// Nanoseconds to wait at `now` before the next frame may start; 0 when it may start now.
constexpr std::int64_t FrameWait(const FramePace& pace, std::int64_t now) {
    const std::int64_t wait = pace.due - now;
    return wait > kFrameSlackNs ? wait : 0;
}

// A frame starts at `now`. The next is due a period after this one was due, so that the rate
// stays 60 a second however late each wake-up is; a frame that was not paced (the first, one
// more than a period late, or one drawn early by the window system) starts the count again.
constexpr void StartFrame(FramePace& pace, std::int64_t now) {
    const bool onPace = pace.due != 0 && now >= pace.due - kFrameSlackNs && now < pace.due + kFramePeriodNs;
    pace.due = (onPace ? pace.due : now) + kFramePeriodNs;
}
