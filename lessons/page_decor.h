// The frame of a lesson page: two rows of 23 bars through which a turning wave runs, first
// along one row from left to right, then back along the other from right to left; from wave
// 548 to 800 all bars rest, then the rows change edges.
#pragma once

inline constexpr int kDecorBars = 23;       // bars a row
inline constexpr int kDecorWaveEnd = 800;   // the wave starts again from 0 here
inline constexpr int kDecorWaveStep = 2;    // added after every drawn page

// Degrees by which bar (1..23) of row 1 or 2 is turned about the x axis at a wave value; a bar
// turns while its angle is strictly between 0 and 180 and rests (0) otherwise.
constexpr float DecorBarAngle(float wave, int row, int bar) {
    const float angle = row == 1 ? wave - 16.0f * static_cast<float>(bar - 1)
                                 : wave - 368.0f + 16.0f * static_cast<float>(bar - 1);
    return angle > 0.0f && angle < 180.0f ? angle : 0.0f;
}
