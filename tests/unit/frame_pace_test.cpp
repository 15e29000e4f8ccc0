// The pace of the frames: at most 60 a second on the average however late each wake-up is,
// no waiting where the swap already waits for a 60 Hz display, and a fresh start after a stall.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/frame_pace.h"

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kStart = 5'000 * kMs;

// Frames drawn in `draw` ns each by a loop that waits as the idle call does, woken `late` ns
// after it asked to be; returns the time when frame `frames` starts.
std::int64_t RunFrames(int frames, std::int64_t draw, std::int64_t late) {
    FramePace pace;
    std::int64_t now = kStart;
    std::int64_t lastStart = now;
    for (int i = 0; i < frames; ++i) {
        if (const std::int64_t wait = FrameWait(pace, now); wait > 0) now += wait + late;
        StartFrame(pace, now);
        lastStart = now;
        now += draw;
    }
    return lastStart;
}

TEST(FramePace, SixtyFramesASecondWhateverTheFrameCostsBelowAPeriod) {
    const struct {
        std::int64_t draw, late;
    } rows[] = {{kMs / 10, 0}, {2 * kMs, 0}, {2 * kMs, kMs / 2}, {10 * kMs, 2 * kMs}, {16 * kMs, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "draw " << r.draw << " ns, woken " << r.late << " ns late");
        // 61 frame starts span 60 periods: one second, within the wake-up lateness of the last.
        const std::int64_t span = RunFrames(61, r.draw, r.late) - kStart;
        EXPECT_GE(span, 60 * kFramePeriodNs - kFrameSlackNs);
        EXPECT_LE(span, 60 * kFramePeriodNs + r.late + kFrameSlackNs);
    }
}

TEST(FramePace, ASwapThatWaitsForTheDisplayIsNeverWaitedOnAgain) {
    // The swap returns at the display's refresh: 60 Hz and the slightly slower 59.94 Hz.
    for (const std::int64_t refresh : {kFramePeriodNs, std::int64_t{16'683'350}}) {
        FramePace pace;
        std::int64_t now = kStart;
        for (int i = 0; i < 3'000; ++i) {
            ASSERT_EQ(FrameWait(pace, now), 0) << "frame " << i << ", refresh " << refresh << " ns";
            StartFrame(pace, now);
            now += refresh;
        }
    }
}

TEST(FramePace, AFrameSlowerThanAPeriodWaitsForNothingAndAStallStartsAFreshCount) {
    EXPECT_EQ(RunFrames(11, 30 * kMs, 0) - kStart, 10 * 30 * kMs);
    FramePace pace;
    StartFrame(pace, kStart);
    StartFrame(pace, kStart + 500 * kMs);  // half a second without a frame
    EXPECT_EQ(FrameWait(pace, kStart + 500 * kMs), kFramePeriodNs);
    // Idle calls without a frame between them wait for the same due time once.
    EXPECT_EQ(FrameWait(pace, kStart + 500 * kMs + kFramePeriodNs), 0);
}

TEST(FramePace, AFrameDrawnEarlyByTheWindowSystemMovesTheNextOneOn) {
    FramePace pace;
    StartFrame(pace, kStart);
    StartFrame(pace, kStart + 4 * kMs);  // an exposure redraws before the frame is due
    EXPECT_EQ(FrameWait(pace, kStart + 4 * kMs), kFramePeriodNs);
}

}  // namespace
