/*
 * Checks how the client keeps its shops while the test plays the server. A case asks through the
 * shop manager, feeds it replies in protobuf text, and then reads the answers of the manager or
 * ShopLogic, the requests left in net.sent, and the recorded events and tips. Time moves through
 * pass, which drives both the walk over the shops and the countdown of a shop's window. The
 * catalogue case feeds no reply at all.
 */
#include <cstdlib>
#include <ctime>

#include "app/constant/ErrDefine.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "protocol/globalcmd/Shop.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShopTest : public ScriptedTest {
protected:
    /// Asks for a shop and answers with a window of one minute.
    void open(int managerID, const std::string& goods = "") {
        shops.ReqShopInfo(managerID);
        answer(managerID, R"(sysTime: "2030-01-07 09:00:00" endTime: "2030-01-07 09:01:00" )" + goods);
        // Drops the opening request, so that asked() later lists only what the manager sends on
        // its own or on the test's next call.
        net.sent.clear();
    }

    void answer(int managerID, const std::string& text) {
        receiveText(STC_REQUEST_SHOP_DATA_BACK, fmt::format("managerID: {} {}", managerID, text));
    }

    std::vector<int> asked() const {
        std::vector<int> ids;
        for (const tutorial::ShopPB& request : sent(CTS_REQUEST_SHOP_DATA))
            ids.push_back(request.managerid());
        return ids;
    }

    ShopMgr& shops = sharedMgr<ShopMgr>();
    // Must stay below shops: members are initialised in the order of declaration, and record
    // already listens to shops here.
    const std::vector<ShopEvent>& events = record<ShopEvent>(shops);
};

TEST_F(ShopTest, TheWalkAsksForOneShopEachFrame) {
    shops.InitShop();
    for (std::size_t frame = 1; frame <= 20; ++frame) {
        // Each pass is one frame, so frame 5 must have brought five requests, while frames 19 and
        // 20 must stay at the eighteen shops listed below.
        pass(0.02);
        EXPECT_EQ(asked().size(), std::min<std::size_t>(frame, 18));
    }
    EXPECT_THAT(asked(), ElementsAre(2500, 2501, 2502, 2503, 2504, 2515, 2516, 2517, 2519, 2520, 2521, 2522,
                                     2523, 2524, 2550, 2554, 2555, 2556));
}

TEST_F(ShopTest, AClosedReplyKeepsItsGoodsAndTheCountdownThatAsksAgain) {
    open(GOBLIN_SHOP_ITEM, "shopItem { shopID: 1 limitData { count: 0 maxCount: 0 } }");
    EXPECT_TRUE(shops.GetShopOpen(GOBLIN_SHOP_ITEM));
    EXPECT_FALSE(shops.GetShopItemLimitnum(GOBLIN_SHOP_ITEM));

    // This reply carries no times, so the 60 seconds from open keep running: after 59 of them, one
    // is left.
    answer(GOBLIN_SHOP_ITEM, "err: 2201 shopItem { shopID: 2 limitData { count: 4 maxCount: 5 } }");
    EXPECT_FALSE(shops.GetShopOpen(GOBLIN_SHOP_ITEM));
    EXPECT_TRUE(shops.GetShopItemLimitnum(GOBLIN_SHOP_ITEM));
    EXPECT_EQ(events.size(), 2);

    pass(59);
    EXPECT_EQ(shops.GetShopOpenLastTime(GOBLIN_SHOP_ITEM), 1);
    EXPECT_THAT(asked(), IsEmpty());
    pass(1);
    pass(60);
    EXPECT_THAT(asked(), ElementsAre(GOBLIN_SHOP_ITEM));
}

TEST_F(ShopTest, AWindowIsAsLongInAnyTimeZone) {
    const char* given = std::getenv("TZ");
    // Copied, because setenv may invalidate the text that getenv returned.
    const std::string before = given ? given : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    shops.ReqShopInfo(SHOP_ITEM);
    // In this zone the clocks go forward on 31 March 2030, so a difference taken in local time
    // would be 23 hours, 82800 seconds, instead of 86400.
    answer(SHOP_ITEM, R"(sysTime: "2030-03-30 12:00:00" endTime: "2030-03-31 12:00:00")");
    // Put back before the expectation, and unset if it had no value, so that later tests run in
    // their usual zone.
    given ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(shops.GetShopOpenLastTime(SHOP_ITEM), 86400);
}

TEST_F(ShopTest, AGameStartEndsTheWalkAndTheCountdowns) {
    open(SHOP_ITEM);
    shops.InitShop();
    shops.Refresh();
    pass(100);
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_EQ(shops.GetShopInfo(SHOP_ITEM), nullptr);
}

TEST_F(ShopTest, RefusalsKeepTheGoodsAndOnlyPurchasesLiftTheBlocker) {
    open(SHOP_ITEM, "shopItem { shopID: 120000 detailTab: 6 }");
    screen.waiting = true;
    answer(SHOP_ITEM, "err: 14");
    answer(BUFF_SHOP_ITEM, "");
    EXPECT_THAT(*screen.tips.at(0).content, HasSubstr("error 14"));
    EXPECT_TRUE(screen.waiting);

    receiveText(STC_REQUEST_SHOP_BUY_BACK, "managerID: 2500 err: 2200");
    EXPECT_EQ(screen.tips.at(1).errcode, Err_Shop_Cond);
    EXPECT_FALSE(screen.waiting);
    EXPECT_TRUE(ShopLogic::GetInfoByShopID(120000));
    // The opening reply, the refusal, the empty reply and the refused purchase have together
    // raised a single event.
    EXPECT_EQ(events.size(), 1);

    screen.waiting = true;
    shops.BuyInShop(BUFF_SHOP_ITEM, 122000, 1);
    EXPECT_THAT(sent(CTS_REQUEST_SHOP_BUY), IsEmpty());
    EXPECT_FALSE(screen.waiting);
}

TEST_F(ShopTest, ACategoryListsOnlyGoodsOfOneObject) {
    // Good 2 shares the tab and first key of good 1 but has a second result, and good 3 differs in
    // both tab and key, so only good 1 may be listed.
    open(SHOP_ITEM, R"(shopItem { shopID: 1 detailTab: 8 result { key: 46000 value: 1 } }
                       shopItem { shopID: 2 detailTab: 8 result { key: 46000 } result { key: 46005 } }
                       shopItem { shopID: 3 detailTab: 7 result { key: 90000 value: 1 } })");
    EXPECT_THAT(ShopLogic::GetItemsByCate(SEEP_UP_ITEM),
                ElementsAre(testing::Property(&ShopGood::shopid, 1)));
}

TEST_F(ShopTest, TheCataloguesAnswerWithoutTheServer) {
    EXPECT_EQ(ShopLogic::GetShopIDByGoodID(102021), 120033);
    // An object that no shop sells gives 0 here, whereas GetManagerIDByPropID answers with an
    // empty optional.
    EXPECT_EQ(ShopLogic::GetShopIDByGoodID(GOLD), 0);
    EXPECT_EQ(ShopLogic::GetManagerIDByPropID(44000), HERO_GET_EXP_SHOP_ITEM);
    EXPECT_EQ(ShopLogic::GetManagerIDByPropID(102016), std::nullopt);
    EXPECT_EQ(ShopLogic::GetOwnStateInfo(126500, BUILD_PRISON_SHOP_ITEM).value().ObjectID, 102018);
    EXPECT_FALSE(ShopLogic::GetOwnStateInfo(126501, BUILD_PRISON_SHOP_ITEM));

    const ShopGood hundredPlans = ShopLogic::GetShopItemList(BUILD_PRISON_SHOP_ITEM).at(3);
    EXPECT_EQ(hundredPlans.cond(0).value(), 1400);
    EXPECT_EQ(hundredPlans.result(0).value(), 100);
}

}  // namespace
}  // namespace lantern
