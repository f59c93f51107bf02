/*
 * Checks the arithmetic behind the alliance service screens: progress percentages, the slider that
 * picks a count, and the tax on a market shipment. The functions are called directly with plain
 * numbers, without managers or messages. What matters most is the direction of each rounding and
 * the behaviour at the edges, such as an empty total, a limit of one or a shipment at its largest.
 */
#include <gtest/gtest.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/config/resource/MarketTerms.h"

namespace lantern {
namespace {

using namespace AllianceExtLogic;

// 1 of 3 is 33.3 percent, so it shows as 34 rounded up and 33 rounded down. A done amount above
// the total stops at 100, and a total of zero gives 0 where a plain division would fail.
TEST(ServiceRules, BarsRoundTheirWayAndAnEmptyTotalShowsNothing) {
    struct Case {
        std::int64_t done, total;
        int up, down;
    };
    for (const Case& bar : {Case{1, 3, 34, 33}, Case{10, 10, 100, 100}, Case{40000, 150000, 27, 26},
                            Case{200000, 150000, 100, 100}, Case{3, 0, 0, 0}, Case{0, 10, 0, 0}}) {
        EXPECT_EQ(ceilPercent(bar.done, bar.total), bar.up) << bar.done << "/" << bar.total;
        EXPECT_EQ(floorPercent(bar.done, bar.total), bar.down) << bar.done << "/" << bar.total;
    }
}

TEST(ServiceRules, TheCountSliderStepsFromOneToTheLimit) {
    EXPECT_EQ(affordable(45000, 20000), 2);
    EXPECT_EQ(affordable(15000, 20000), 0);
    EXPECT_EQ(affordable(15000, 0), 0);

    // The counts are spread evenly from 0 to 100, so a count of 2 out of 5 sits at (2 - 1) / (5 -
    // 1) = 25 percent. With a limit of 1 that divisor is zero, and the slider stands at 100.
    EXPECT_EQ(sliderOfCount(1, 2), 0);
    EXPECT_EQ(sliderOfCount(2, 2), 100);
    EXPECT_EQ(sliderOfCount(1, 1), 100);
    EXPECT_EQ(countOfSlider(60, 1), 1);

    // A limit of 5: a move to 50 gives 3, one to 10 gives 2, whose place is 25.
    EXPECT_EQ(countOfSlider(50, 5), 3);
    EXPECT_EQ(sliderOfCount(3, 5), 50);
    EXPECT_EQ(countOfSlider(10, 5), 2);
    EXPECT_EQ(sliderOfCount(2, 5), 25);
    EXPECT_EQ(countOfSlider(0, 5), 1);
    EXPECT_EQ(countOfSlider(100, 5), 5);
}

TEST(ServiceRules, AShipmentAtTheLimitDeliversExactlyTheHelpCapacity) {
    const MarketTerms small{.helpCapacity = 300, .taxPercent = 25};
    EXPECT_EQ(small.maxTax(), 100);
    EXPECT_EQ(small.sendLimit(), 400);
    // Tax rounds up: 25 percent of 350 is 87.5 and becomes 88, and 399 gives 99.75, which becomes
    // 100.
    EXPECT_EQ(small.taxOn(350), 88);
    EXPECT_EQ(small.taxOn(399), 100);

    struct Level {
        std::int64_t capacity, percent;
    };
    for (const Level level : {Level{5000, 30}, Level{15000, 29}, Level{30000, 28}, Level{50000, 27},
                              Level{80000, 26}, Level{120000, 25}, Level{160000, 24}}) {
        const MarketTerms market{.helpCapacity = level.capacity, .taxPercent = level.percent};
        // Most of these rates do not divide evenly. For 15000 at 29 percent the exact limit is
        // 15000 / 0.71, about 21126.8, so the rounding of the limit and of the tax must cancel out
        // to leave 15000.
        EXPECT_EQ(market.sendLimit() - market.taxOn(market.sendLimit()), level.capacity) << level.capacity;
    }
}

TEST(ServiceRules, TheTaxIsTakenFromEachResourceAndNoMore) {
    const MarketTerms market{.helpCapacity = 300, .taxPercent = 25};
    const Amounts arriving = market.delivered({{359, 200}, {358, 150}, {360, 0}, {357, 49}, {341, 0}});
    std::int64_t total = 0;
    for (const auto& [resource, amount] : arriving)
        total += amount;
    // The five amounts add up to 399, whose tax is 99.75, rounded up once to 100. Rounding
    // separately for each resource could take more than that.
    EXPECT_EQ(total, 399 - 100);
    // A resource sent with nothing keeps its entry, so callers can look it up without a check.
    EXPECT_EQ(arriving.at(360), 0);
    EXPECT_LE(arriving.at(359), 200);
}

}  // namespace
}  // namespace lantern
