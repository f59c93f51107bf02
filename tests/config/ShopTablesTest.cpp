/*
 * Checks the shop, alliance and VIP tables as shipped, both by single values and by links between
 * tables. Goods are followed to the items they contain and back to the shop that sells them.
 * Several cases run in two halves: lookups that must succeed, a check that the log is still empty,
 * then misses whose log lines are compared as an exact list. The order of those halves matters,
 * since one stray line from a lookup that should succeed would spoil the list.
 */
#include "app/config/ItemLibClassify.h"
#include "app/config/alliance/AllianceLT.h"
#include "app/config/general/SpecialIDSegmentLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/config/vip/VIPLT.h"
#include "app/constant/macros.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;

TEST_F(ShippedTables, SellWhatScreensKnowByTheIdOfItsGood) {
    const auto& shops = tables.get<ShopLT>();
    const std::pair<int, int> knownGoods[] = {
        {120000, 41004},
        {SpecialItem::SHOP_REGRET_PORTIAL, SpecialItem::REGRET_PORTIAL},
        {SpecialItem::SHOP_DAILY_PORTIAL, SpecialItem::DAILY_PORTIAL},
        {SpecialItem::SHOP_ALLIANCE_PORTIAL, SpecialItem::ALLIANCE_PORTIAL},
        {SpecialItem::SHOP_SENIOR_PORTIAL, SpecialItem::SENIOR_PORTIAL},
        {120024, 102011},
        {120026, 102013},
        {120033, SpecialItem::DEMOLITION},
    };
    for (const auto& [good, item] : knownGoods)
        EXPECT_EQ(shops.GetResult(SHOP_ITEM, good), (Yields{{item, 1, 1}})) << good;

    // The 25 packs run in five groups of five: pack 7 is good 120041 and must hold an item of
    // category FOOD_PACKAGE + 1, pack 24 one of FOOD_PACKAGE + 4.
    for (int pack = 0; pack < 25; ++pack) {
        const ShopRow* good = shops.find(SHOP_ITEM, 120034 + pack);
        // The assertion ends the test at a gap in the ids, before the null pointer is used below.
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(ItemLibClassify::GetCateIDOID(good->Result.front().key), FOOD_PACKAGE + pack / 5);
        EXPECT_EQ(good->DetailTab, static_cast<int>(DetailTabs::ResChest_S));
    }
}

TEST_F(ShippedTables, GiveEachGoodOneShopAndRealContents) {
    const auto& objects = tables.get<ObjectLT>();
    const auto& shops = tables.get<ShopLT>();
    for (const ShopManagerRow& shop : tables.rows<ShopManagerRow>("L_ShopManager")) {
        EXPECT_FALSE(shops.goods(shop.index).empty()) << shop.csvname;
        for (const ShopRow* good : shops.goods(shop.index)) {
            EXPECT_EQ(shops.shopOf(good->Index), shop.index) << good->Index;
            for (const Yield& content : good->Result) {
                // What a good contains may itself be a good of the loyalty shop, as 124004 yields
                // 121009, so an id that is neither an object nor a buff can still be right.
                const bool isStock = shops.find(ALLIANCE_LOYALTY_SHOP_ITEM, content.key);
                EXPECT_TRUE(isStock || objects.find(content.key) || objects.findBuff(content.key))
                    << content.key;
            }
        }
    }
    for (const ShopRow* good : shops.goods(SHOP_ITEM))
        EXPECT_FALSE(
            tables.get<SpecialIDSegmentLT>().CheckObjectIDInObjectNotForSale(good->Result.front().key));
    // Two steps lead to the tab: the good yields an item, and the first key of that item's own
    // result must equal the good's DetailTab.
    for (const ShopRow* good : shops.goods(BUFF_SHOP_ITEM))
        EXPECT_EQ(objects.GetResult(good->Result.front().key).value().front().key, good->DetailTab);
}

TEST_F(ShippedTables, AnswerForOneShopAtATime) {
    const auto& shops = tables.get<ShopLT>();
    EXPECT_EQ(shops.GetCond(BUILD_PRISON_SHOP_ITEM, 126503), (Amounts{{GOLD, 1400}}));
    EXPECT_EQ(shops.GetCond(CITY_LV_REWARD_SHOP_ITEM, 125029), (Amounts{{20000, 30}}));
    EXPECT_EQ(shops.GetLimitCount(GOBLIN_SHOP_ITEM, 126001), (PurchaseLimit{1, 5}));
    // The list is compared in order, so sorting the rows of the table differently fails here.
    EXPECT_THAT(columnsOf(shops.GetBuffShopItemList(455), &ShopRow::Index),
                ElementsAre(122000, 122001, 122002, 122003));
    EXPECT_EQ(shops.GetShopIDList(BUFF_SHOP_ITEM).back(), 122019);
    EXPECT_EQ(shops.GetGoeGoldMaxLv(), 11);
    EXPECT_EQ(shops.GetGoldCount(FOOD, 10000), 15);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(shops.GetCond(ALLIANCE_FUND_SHOP_ITME, 121005), std::nullopt);
    EXPECT_TRUE(shops.GetShopIDList(PVPLOST_SHOP_ITEM).empty());
    // A wrong level gives 0 here and not nullopt, so the log line is what marks the miss.
    EXPECT_EQ(shops.GetEXP(11), 0);
    EXPECT_EQ(shops.GetGoldCount(FOOD, 1), std::nullopt);
    EXPECT_THAT(log.lines(), ElementsAre("商店购买项goodid=121005不存在!", "商店managerid=2554不存在!",
                                         "等级lv=11不对!", "兑换物品数量num=1不对!"));
}

// Gives the number of goods in each tab, in the order in which the map holds its tabs.
std::vector<std::size_t> tabSizes(const AllianceLT::GoodsByTab& tabs) {
    std::vector<std::size_t> sizes;
    for (const auto& [tab, goods] : tabs)
        sizes.push_back(goods.size());
    return sizes;
}

TEST_F(ShippedTables, StockTheLoyaltyShopFromTheFund) {
    const auto& alliance = tables.get<AllianceLT>();
    EXPECT_THAT(tabSizes(alliance.AllianceShopIDList()), ElementsAre(5, 8, 18, 5));
    EXPECT_THAT(tabSizes(alliance.AllianceFundShopIDList()), ElementsAre(6, 2, 18, 5));
    // Goods of both shops are asked for through the same call; the two ids differ in the currency
    // of their price.
    EXPECT_EQ(alliance.GetShopCond(124000), (Amounts{{ALLIANCE_FUND, 20000}}));
    EXPECT_EQ(alliance.GetShopCond(121005), (Amounts{{LOYAL_POINT, 20000}}));
    EXPECT_EQ(alliance.GetShopResult(124004), (Yields{{121009, 1, 1}}));
    EXPECT_EQ(alliance.GetShopResult(120013), std::nullopt);
    EXPECT_EQ(alliance.GetGiftCount(alliance.GetMaxGiftLevel()), 10);
    EXPECT_EQ(alliance.GetGiftCount(10), 0);
    EXPECT_EQ(alliance.GetResourceHelpTime(), 6 * macros::ONE_HOUR_SEC);
}

TEST_F(ShippedTables, TellAVipValueOfZeroFromAMiss) {
    const auto& vip = tables.get<VIPLT>();
    EXPECT_EQ(vip.GetVIPCount(Vip_cate::BuildingSpeedUp, 10), 1800);
    EXPECT_EQ(vip.GetVIPCount(Vip_cate::DailyQuestAutoComplete, 0), 0);
    // A level without a reward gives nullopt but must not log, as the check of the empty log below
    // demands.
    EXPECT_EQ(vip.GetReward(0), std::nullopt);
    EXPECT_EQ(vip.GetBenefits(5).value().at(421), 0.05);
    EXPECT_EQ(vip.GetVIPLoginMaxDay(DailyLoginCate::DailyLogin_Bonus), 7);
    EXPECT_EQ(vip.GetVIPReward(15, DailyLoginCate::DailyLogin_VIP), (Amounts{{VIP_EXP, 250}}));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(vip.GetVIPCount(Vip_cate::BuildingSpeedUp, 11), std::nullopt);
    // Day 15 answered above and 16 does not, although the longest run of DailyLogin_Bonus is 7:
    // the limit depends on the kind of login.
    EXPECT_EQ(vip.GetVIPReward(16, DailyLoginCate::DailyLogin_VIP), std::nullopt);
    EXPECT_THAT(log.lines(), ElementsAre("VIP等级viplevel=11不存在!", "连续登陆天数day=16不存在 类型=100!"));
}

}  // namespace
}  // namespace lantern
