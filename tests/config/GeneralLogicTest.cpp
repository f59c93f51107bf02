/*
 * Checks how waits and missing goods are priced in gold, first with a small made-up price list and
 * then with the shipped tables, and how lists of conditions are split and merged.
 */
#include "app/config/general/GeneralLogic.h"

#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using testing::ElementsAre;

TEST(GeneralLogic, PricesAWaitFromTheSpeedUpItems) {
    const ReplaceCondRow prices[] = {{1, 1, 5}, {2, 1, 70}, {3, 1, 130}};
    // The second list gives the seconds each item saves. Item 4 saves 300 but has no price, so it
    // is not used.
    const GeneralLogic logic(prices, {{1, 60}, {2, 900}, {3, 3600}, {4, 300}});

    // The cheapest mix wins: 1200 is 70 + 5 × 5 = 95, while 3000 costs 130 because one hour item
    // beats 3 × 70 + 5 × 5 = 235.
    const std::pair<double, int> waits[] = {{-5, 0},     {0, 0},      {0.5, 5},   {30, 5},
                                            {61, 10},    {300, 25},   {900, 70},  {1200, 95},
                                            {3000, 130}, {7200, 260}, {8000, 330}};
    for (const auto& [seconds, gold] : waits)
        EXPECT_EQ(logic.GetMinGlod(seconds), gold) << seconds;
}

TEST_F(ShippedTables, PriceWhatACostLacks) {
    const auto& logic = tables.get<GeneralLogic>();
    const auto owned = [](int id) { return id == 357 ? 9999.5 : 0; };

    const CondCheck check = logic.CheckCond({{357, 25000}, {102017, 2}, {999, 5}}, owned);
    EXPECT_FALSE(check.met);
    // 9999.5 owned counts as 10000.
    EXPECT_EQ(check.record.at(357), (CondAmount{10000, 25000}));
    EXPECT_EQ(check.record.at(999), (CondAmount{0, 5}));
    // The missing 15000 costs two started lots of 10000 at 15 each, and the two of 102017 cost 15
    // each. The unpriced 999 adds nothing, though it remains unmet.
    EXPECT_EQ(check.gold, 2 * 15 + 2 * 15);
    EXPECT_TRUE(logic.CheckCond({{357, 10000}}, owned).met);

    EXPECT_EQ(logic.ExchangeCoin({{357, 10000}}).gold, 15);
    EXPECT_EQ(logic.ExchangeCoin({{357, 10001}}).gold, 30);
    EXPECT_FALSE(logic.ExchangeCoin({{357, 1}, {999, 5}}).allPriced);
    EXPECT_EQ(logic.GetMinGlod(3600), 130);
}

TEST(GeneralLogic, SplitsAndJoinsLists) {
    const IdRange buildings[] = {{20000, 21999}};
    // Both ends of a range belong to it: 21999 is listed, 22000 is not.
    const SeparatedCond parts = GeneralLogic::SeparateCond({{357, 9}, {21999, 2}, {22000, 1}}, buildings);
    EXPECT_EQ(parts.listed, (Amounts{{21999, 2}}));
    EXPECT_EQ(parts.others, (Amounts{{357, 9}, {22000, 1}}));
    EXPECT_EQ(GeneralLogic::MergeCond({{357, 100}, {358, 50}}, {{357, 25}}),
              (Amounts{{357, 125}, {358, 50}}));
    EXPECT_THAT(GeneralLogic::Split("a=b=c", "="), ElementsAre("a", "b", "c"));
    // Empty pieces are kept, even after a final separator.
    EXPECT_THAT(GeneralLogic::Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(GeneralLogic::Split("a", ","), ElementsAre("a"));
}

}  // namespace
}  // namespace lantern
