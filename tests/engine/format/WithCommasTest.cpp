/*
 * Checks engine::withCommas against a table running from 0 to the largest 32-bit unsigned value,
 * with numbers on both sides of the first and second comma.
 */
#include "engine/format/WithCommas.h"

#include <gtest/gtest.h>

TEST(WithCommas, GroupsDigitsInThreesFromTheRight)
{
    const std::pair<std::uint32_t, const char*> cases[] = {
        { 0, "0" },
        { 7, "7" },
        { 999, "999" },
        { 1000, "1,000" },
        { 65504, "65,504" },
        { 100000, "100,000" },
        { 999999, "999,999" },
        { 1000000, "1,000,000" },
        { 16777215, "16,777,215" },
        { 4294967295u, "4,294,967,295" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(engine::withCommas(value), text) << value;
}
