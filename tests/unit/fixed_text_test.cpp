// The fixed-capacity text: characters past the capacity are dropped, never written.
#include <gtest/gtest.h>

#include "base/fixed_text.h"

namespace {

TEST(FixedTextTest, DropsCharactersPastItsCapacity) {
    FixedText<5> text;
    text.Append("abc");
    text.Append('d');
    // Four of the five places are taken, so only "e" fits and "fgh" is dropped.
    text.Append("efgh");
    EXPECT_EQ(text.View(), "abcde");
    EXPECT_TRUE(text.Full());
    text.Append('z');
    EXPECT_EQ(text.View(), "abcde");
    // Replaces the full text instead of adding to it, so "01234" fits.
    text.Assign("0123456789");
    EXPECT_EQ(text.View(), "01234");
}

TEST(FixedTextTest, RemovingFromAnEmptyTextChangesNothing) {
    FixedText<3> text;
    text.RemoveLast();
    EXPECT_TRUE(text.Empty());
    // A length pushed below zero by the removal above would spoil this append.
    text.Append("xy");
    text.RemoveLast();
    EXPECT_EQ(text.View(), "x");
    text.Clear();
    EXPECT_EQ(text.View(), "");
}

}  // namespace
