// The tables indexed from 1 check their index in every build: compiled here as the release
// build is (NDEBUG), so that no assert stands in for the check.
#ifndef NDEBUG
#define NDEBUG
#endif

#include <gtest/gtest.h>

#include <cstdint>

#include "base/one_based.h"

namespace {

TEST(OneBasedDeathTest, AnIndexOutsideTheTableEndsTheProgramWithAMessage) {
    OneBased<int, 5> table{};
    const OneBased<int, 5>& read = table;
    for (const std::size_t index : {std::size_t{0}, std::size_t{6}, SIZE_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_DEATH(table[index] = 1, "index [0-9]+ outside a table of 1\\.\\.5");
        EXPECT_DEATH(static_cast<void>(read[index]), "outside a table of 1\\.\\.5");
    }
    table[1] = 10;
    table[5] = 50;
    EXPECT_EQ(table.items.front(), 10);
    EXPECT_EQ(table.items.back(), 50);
}

}  // namespace
