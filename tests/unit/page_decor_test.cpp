// The wave through the two rows of bars of a lesson page.
#include <gtest/gtest.h>

#include "lessons/page_decor.h"

namespace {

TEST(PageDecor, TheWaveRunsAlongTheFirstRowAndBackAlongTheSecond) {
    const struct {
        float wave;
        int row, bar;
        float angle;
    } rows[] = {
        {0, 1, 1, 0},      {1, 1, 1, 1},      {179, 1, 1, 179},  {180, 1, 1, 0},  // bounds excluded
        {16, 1, 2, 0},     {17, 1, 2, 1},     {352, 1, 23, 0},   {353, 1, 23, 1},
        {16, 2, 23, 0},    {17, 2, 23, 1},    {195, 2, 23, 179}, {196, 2, 23, 0},  // bar 23 from 16 to 196
        {368, 2, 1, 0},    {369, 2, 1, 1},    {547, 2, 1, 179},  {548, 2, 1, 0},   // bar 1 from 368 to 548
        {800, 1, 1, 0},    {800, 2, 12, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "wave " << r.wave << " row " << r.row << " bar " << r.bar);
        EXPECT_FLOAT_EQ(DecorBarAngle(r.wave, r.row, r.bar), r.angle);
    }
    // From 548 on every bar of both rows rests.
    for (int wave = 548; wave <= kDecorWaveEnd; wave += kDecorWaveStep)
        for (int row = 1; row <= 2; ++row)
            for (int bar = 1; bar <= kDecorBars; ++bar) ASSERT_EQ(DecorBarAngle(static_cast<float>(wave), row, bar), 0.0f);
}

}  // namespace
