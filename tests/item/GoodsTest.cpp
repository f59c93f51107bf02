/*
 * Exercises goods from the client's bag through the sandbox server and back. The helper hold sets
 * up what the player has on the server, use spends it by the same call as the bag, and owned reads
 * the result from the client's own models, so the checks also cover the messages in between.
 * Further cases look at prices on the server, at the yields in the object table, and at the order
 * in which lists are read.
 */
#include "sandbox/item/Goods.h"

#include "app/config/ItemLibClassify.h"
#include "app/config/general/DescriptionLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/readingOrder.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
namespace goods = sandbox::goods;

class GoodsTest : public SandboxTest {
protected:
    static Amount owned(int objectID) { return sharedMgr<PlayerMgr>().GetGoodsCount(objectID); }

    void use(int itemID, int count = 1) {
        sharedMgr<BagMgr>().UseGood(itemID, count);
        settle();
    }

    // Sets the amounts and does not add to them, so a case can also clear what the start has given
    // by holding zero.
    void hold(const Amounts& amounts) {
        server->withPlayers([&](sandbox::Player& player) {
            for (const auto& [id, amount] : amounts)
                goods::set(player, id, amount);
        });
        // The change is made on the server, and the client's counts are right only after its
        // messages have arrived.
        settle();
    }
};

TEST_F(GoodsTest, APackPaysOutOnceAndStaysSpentAfterARestart) {
    constexpr int HundredGold = 95002;
    enterGame(sandbox::Start::Established);
    ASSERT_TRUE(sharedMgr<ItemCenter>().isDataReady());
    hold({{GOLD, 0}, {HundredGold, 3}});

    // Of three packs the first use spends two, for 200 gold. The second asks for two with one left
    // and is refused as a whole, and counts of 0 and -1 do nothing, so one pack remains.
    for (const int count : {2, 2, 0, -1})
        use(HundredGold, count);
    EXPECT_EQ(owned(GOLD), 200);

    enterGame();
    EXPECT_EQ(owned(GOLD), 200);
    EXPECT_EQ(owned(HundredGold), 1);
}

TEST_F(GoodsTest, AChestYieldsOneGemOfItsBand) {
    constexpr int FineGemChest = 96500;
    enterGame();
    hold({{FineGemChest, 40}});
    use(FineGemChest, 40);

    Amount gems = 0;
    const BagMgr::Rows rows = sharedMgr<BagMgr>().GetCateInfo(GEM);
    for (const BagRow& row : rows) {
        EXPECT_EQ(ItemLibClassify::GetPropertyColor(row.GoodID.ObjectID), Colors::GREEN);
        gems += row.Count;
    }
    EXPECT_EQ(gems, 40);
    // Forty chests give forty gems in all, and more than five different rows show that the draw
    // varies and does not repeat one gem.
    EXPECT_GT(rows.size(), 5u);
}

TEST_F(GoodsTest, WhatIsUsedElsewhereIsNotSwallowedByTheBag) {
    enterGame();
    for (const int itemID : {46000, 47400, 97008, 102004, 102017}) {
        hold({{itemID, 1}});
        // Raised by hand to stand for a request under way. A use that the bag turns down must
        // still lower it, or the screen would go on waiting for a reply that never comes.
        screen.waiting = true;
        use(itemID);
        EXPECT_EQ(owned(itemID), 1) << itemID;
        EXPECT_FALSE(screen.waiting);
    }
}

TEST_F(GoodsTest, EveryYieldIsSomethingWithAName) {
    enterGame();
    // A yield may be a single object, which needs a name to be shown, or a lot from which
    // something is drawn. A key that is neither would leave the player with a nameless gain.
    for (const ObjectRow& row : gModuleMgr().tables().rows<ObjectRow>("L_Object"))
        for (const Yield& yield : row.Result)
            EXPECT_TRUE(lookup<DescriptionLT>().contains(yield.key) || lookup<ObjectLT>().findLot(yield.key))
                << row.Index;
}

TEST_F(GoodsTest, VipPointsClimbLevelsAndTheNoticeShowsTheWholeGain) {
    constexpr int ThousandPoints = 98000, DayOfVip = 41004;
    enterGame();
    hold({{ThousandPoints, 1}, {DayOfVip, 0}});
    use(ThousandPoints);

    EXPECT_EQ(owned(VIP_LV), 3);
    // Reaching level 3 takes 401 of the 1000 points, and the 599 left count towards the next
    // level. The notice still tells of the full 1000.
    EXPECT_EQ(owned(VIP_EXP), 1000 - 401);
    EXPECT_EQ(owned(DayOfVip), 2);
    EXPECT_EQ(screen.notices.back().type, InfoType::VIP_EXP);
    EXPECT_EQ(screen.notices.back().num, 1000);
    EXPECT_EQ(screen.notices.back().viplv_add, 3);
}

TEST_F(GoodsTest, EachProductionModeChargesItsOwnPriceOrNothing) {
    using enum ProductionMode;
    constexpr int Plan = SpecialItem::PRISON_PLAN;  // 15 gold each; the hour's wait is 130
    // Three plans and 200 gold are held each time. Replacing two missing plans costs 2 x 15 = 30
    // and leaves 170; doing it at once adds 130 for the hour and leaves 40. Nine plans at once
    // would need 90 + 130 = 220, which is too much, so nothing at all is taken. A mode without a
    // name is refused even when the plans are at hand.
    const struct {
        ProductionMode mode;
        Amounts cost;
        bool isPaid;
        Amount plansLeft;
        Amount goldLeft;
    } cases[] = {
        {PM_Resources, {{Plan, 2}}, true, 1, 200},
        {PM_Resources, {{Plan, 5}}, false, 3, 200},
        {PM_Replace, {{Plan, 5}}, true, 0, 170},
        {PM_Instant, {{Plan, 5}}, true, 0, 40},
        {PM_Instant, {{Plan, 9}}, false, 3, 200},
        {PM_Replace, {{SpecialItem::RALLY_SLOT, 1}}, false, 3, 200},
        {ProductionMode{7}, {{Plan, 1}}, false, 3, 200},
    };
    enterGame();
    for (const auto& each : cases) {
        // The distance from the start of the array is the number of the case, which tells failures
        // apart.
        SCOPED_TRACE(&each - cases);
        hold({{Plan, 3}, {GOLD, 200}});
        // The lambda returns nothing, so the verdict comes from withPlayers, which answers false
        // when the charge is refused.
        const auto pay = [&](sandbox::Player& player) { goods::charge(player, each.cost, each.mode, 3600); };
        EXPECT_EQ(server->withPlayers(pay), each.isPaid);
        settle();
        EXPECT_EQ(owned(Plan), each.plansLeft);
        EXPECT_EQ(owned(GOLD), each.goldLeft);
    }
}

TEST_F(GoodsTest, ListsReadSpeedUpsByTimeThenResourcesInTheHeadersOrderAndByAmount) {
    constexpr int Chest = 120000;
    constexpr int Food10K = 120034;
    constexpr int Food150K = 120036;
    constexpr int Wood10K = 120039;
    constexpr int Silver10K = 120054;
    constexpr int SpeedUpGoods[] = {120070, 120071};
    enterGame(sandbox::Start::New);
    // Goods of the general shop, each of one item.
    std::vector<int> items{Silver10K, Chest, SpeedUpGoods[1], Wood10K, Food150K, SpeedUpGoods[0], Food10K};
    // Shop goods are sorted by what they contain, so each is mapped to the first item it yields.
    const auto itemOf = [](int good) { return lookup<ShopLT>().find(SHOP_ITEM, good)->Result.front().key; };
    sortForReading(items, itemOf);

    const auto seconds = [&](int good) {
        return lookup<ObjectLT>().speedUpSeconds(itemOf(good)).value_or(0);
    };
    // The two speed-ups may come in either order by id, so only their times are compared. A time
    // above zero for the first also proves that both are speed-ups, since other goods count as 0.
    EXPECT_LE(seconds(items[0]), seconds(items[1]));
    EXPECT_GT(seconds(items[0]), 0);
    EXPECT_THAT(std::vector(items.begin() + 2, items.end()),
                testing::ElementsAre(Food10K, Food150K, Wood10K, Silver10K, Chest));
    // Gold, food and silver follow the header, whatever order their ids have, and hero experience
    // comes after them.
    EXPECT_EQ(inHeaderOrder(Amounts{{SILVER, 1}, {FOOD, 2}, {GOLD, 3}, {HERO_EXP, 4}}),
              (std::vector<std::pair<int, Amount>>{{GOLD, 3}, {FOOD, 2}, {SILVER, 1}, {HERO_EXP, 4}}));
}

}  // namespace
}  // namespace lantern
