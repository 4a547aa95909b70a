/*
 * Equal seeds must give equal sequences, a neighbouring seed a different one, and index(3) must
 * reach 0, 1 and 2 often.
 */
#include "model/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zorvath::SeededRandomSource;

TEST(SeededRandomSource, SameSeedSameNumbersAllInTheUnitInterval)
{
    SeededRandomSource a(42);
    SeededRandomSource b(42);
    SeededRandomSource c(43);
    std::vector<double> first;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double r = a.random();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        EXPECT_EQ(r, b.random());
        differs = differs || r != c.random();
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandomSource, IndexStaysInsideTheList)
{
    SeededRandomSource random(7);
    std::vector<int> hits(3, 0);
    for (int i = 0; i < 3000; ++i)
        ++hits.at(random.index(3));
    // An even spread gives about 1000 hits each; 800 leaves room for chance.
    for (int count : hits)
        EXPECT_GT(count, 800);
}

} // namespace
