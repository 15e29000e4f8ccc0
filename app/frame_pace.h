// Frame pacing: at most 60 frames a second, so that an idle screen leaves the CPU to others, and
// the animations' steps (menu roll, intro fade, page decoration) one for every frame period that
// has passed, drawn or not, so that they take the same time on every machine. Where the buffer swap waits for the display, the frames
// come at the display's rate and the pace never has to wait. Pure arithmetic on a steady
// clock's nanoseconds, so that it is tested as data.
#pragma once

#include <algorithm>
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

// The animations' steps at most in one frame: a quarter of a second's. A longer stall (a window
// hidden, a machine asleep) lets them go on from where they were rather than jump.
inline constexpr int kMaxStepsAFrame = 15;

struct StepClock {
    std::int64_t stepped = 0;  // the time the steps given so far reach, steady-clock ns; 0 before the first
};

// The animations' steps due at `now`, for a frame that starts then: one for every frame period
// since the steps given so far reach, and at least one (a frame shown steps once, as a frame
// drawn always did). Frames that come on pace get one step each.
constexpr int TakeSteps(StepClock& clock, std::int64_t now) {
    if (clock.stepped == 0) {
        clock.stepped = now;
        return 1;
    }
    const std::int64_t steps = std::max<std::int64_t>((now + kFrameSlackNs - clock.stepped) / kFramePeriodNs, 1);
    if (steps > kMaxStepsAFrame) {
        clock.stepped = now;
        return kMaxStepsAFrame;
    }
    // A frame shown early (by the window system) takes its step from the next period's time.
    clock.stepped = std::min(clock.stepped + steps * kFramePeriodNs, now + kFrameSlackNs);
    return static_cast<int>(steps);
}
