/*
 * Ties pick to between, so that swapping one for the other leaves a seeded sequence unchanged, and
 * checks that pick hands out the element itself.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <vector>

#include "base/Random.h"

namespace lantern {
namespace {

TEST(Random, PickDrawsWhatBetweenDrawsAndReachesEveryElement) {
    const std::vector<int> lords{4, 8, 15, 16, 23};
    Random picker(7);
    // Same seed as picker: the two stay in step only if pick uses up as much randomness as
    // between(0, 4).
    Random counter(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int picked = picker.pick(lords);
        EXPECT_EQ(picked, lords[static_cast<std::size_t>(counter.between(0, 4))]);
        seen.insert(picked);
    }
    EXPECT_EQ(seen.size(), lords.size());
}

TEST(Random, PickGivesAReferenceIntoTheList) {
    std::array<int, 1> only{1};
    Random chance(3);
    chance.pick(only) = 9;
    EXPECT_EQ(only[0], 9);
}

}  // namespace
}  // namespace lantern
