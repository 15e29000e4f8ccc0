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

// Frames that cost 7 to 15 ms wait out the rest of the period: no frame starts sooner than
// 16.67 ms less a millisecond after the one before.
TEST(FramePace, EveryGapBetweenFramesIsAPeriodWhenFramesCostLess) {
    FramePace pace;
    std::int64_t now = kStart;
    std::int64_t previous = -1;
    for (int i = 0; i < 120; ++i) {
        if (const std::int64_t wait = FrameWait(pace, now); wait > 0) now += wait;
        StartFrame(pace, now);
        if (previous >= 0) {
            ASSERT_GE(now - previous, 15'667'000) << "frame " << i;
        }
        previous = now;
        now += (7 + i % 9) * kMs;  // 7 .. 15 ms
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

// The steps the animations take over a second of frames that cost `draw` ns each, paced as the
// idle call paces them, and the time of the last frame.
struct Stepped {
    int steps = 0;
    std::int64_t lastFrame = 0;
};
Stepped StepsInASecond(std::int64_t draw) {
    FramePace pace;
    StepClock clock;
    Stepped stepped;
    std::int64_t now = kStart;
    while (now < kStart + 1'000 * kMs) {
        if (const std::int64_t wait = FrameWait(pace, now); wait > 0) now += wait;
        stepped.steps += TakeSteps(clock, now);
        stepped.lastFrame = now;
        StartFrame(pace, now);
        now += draw;
    }
    return stepped;
}

// The animations take a step for every period that has passed, however few frames are drawn:
// the menu's roll of 45 steps takes three quarters of a second on every machine.
TEST(FramePace, TheAnimationsStepByTheFramesDueNotByTheFramesDrawn) {
    for (const std::int64_t draw : {1 * kMs, 16 * kMs, 30 * kMs, 45 * kMs, 120 * kMs}) {
        SCOPED_TRACE(testing::Message() << "frames of " << draw / kMs << " ms");
        const Stepped stepped = StepsInASecond(draw);
        // One step for the first frame and one for every 16.67 ms after it.
        const int due = 1 + static_cast<int>((stepped.lastFrame - kStart) / 16'666'667);
        EXPECT_GE(stepped.steps, due - 1);
        EXPECT_LE(stepped.steps, due + 1);
        EXPECT_GE(stepped.steps, 55) << "a second's frames";
    }
}

TEST(FramePace, StepsAfterAStallAndForAnEarlyFrame) {
    StepClock clock;
    EXPECT_EQ(TakeSteps(clock, kStart), 1) << "the first frame";
    EXPECT_EQ(TakeSteps(clock, kStart + 50 * kMs), 3) << "three periods later";
    EXPECT_EQ(TakeSteps(clock, kStart + 54 * kMs), 1) << "a frame shown early still steps once";
    EXPECT_EQ(TakeSteps(clock, kStart + 67 * kMs), 1) << "and the next period's step is not given twice";
    EXPECT_EQ(TakeSteps(clock, kStart + 10'000 * kMs), 15) << "a stall of ten seconds: a quarter second's steps";
    EXPECT_EQ(TakeSteps(clock, kStart + 10'017 * kMs), 1) << "and on from there";
}

}  // namespace
