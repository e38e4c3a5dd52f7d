/*
 * Checks a seeded generator in three ways: equal seeds or a restored state repeat the same
 * numbers, ranges keep their bounds and spread evenly, and picking and shuffling respect the list
 * they are given. The seeds are fixed, so the statistical tolerances meet the same draws on each
 * run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace hexfront {
namespace {

TEST(GameRandom, SameSeedSameSequenceAndStateResumes) {
    GameRandom a(42);
    GameRandom b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextU64(), b.NextU64());
    }
    // Taken before the draw into next, so a generator with another seed must repeat that draw once
    // it has this state.
    const auto saved = a.GetState();
    const int next = a.Range(0, 1000);
    GameRandom c(1);
    c.SetState(saved);
    EXPECT_EQ(c.Range(0, 1000), next);
    EXPECT_NE(GameRandom(1).NextU64(), GameRandom(2).NextU64());
}

TEST(GameRandom, RangeIsHalfOpenAndRoughlyUniform) {
    GameRandom random(5);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i) {
        const int v = random.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        EXPECT_NEAR(count, 10000, 500) << value;
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(GameRandom, PickWeighsRepeatsAndShuffleKeepsElements) {
    GameRandom random(11);
    const std::vector<int> kinds = {21, 30, 31, 31};
    std::map<int, int> counts;
    for (int i = 0; i < 40000; ++i) {
        ++counts[random.Pick(kinds)];
    }
    // 31 fills two of the four places, so 40000 * 2 / 4 = 20000 picks are expected.
    EXPECT_NEAR(counts[31], 20000, 800);
    EXPECT_NEAR(counts[21], 10000, 600);

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = list;
    random.Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

}  // namespace
}  // namespace hexfront
