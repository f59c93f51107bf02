/*
 * Buys in the shops of an established account through the shop manager, against the sandbox's own
 * shop rules. The fixture enters the game and waits until the shops have arrived before a test
 * starts. A purchase is judged by the code of its tip, by the gold and by the bag, and it may put
 * the good into the bag or use it at once. Tests about limits and running times move the clock
 * with skip and then look again.
 */
#include "app/constant/ErrDefine.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/shop/Shops.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using ShopLogic::UseVerdict;
using testing::IsEmpty;

constexpr int DayOfVipGood = 120000;
constexpr int FoodPackGood = 120034;
constexpr int GoblinHoardGood = 126001;
constexpr Amount Day = 86400;

class ShopSandboxTest : public SandboxTest {
protected:
    ShopSandboxTest() { enterShops(); }

    void enterShops() {
        enterGame(sandbox::Start::Established);
        shops().InitShop();
        // One settle may not bring all the shops, so this repeats until the revenge shop asked for
        // here is known. The settle after the loop lets the rest arrive.
        while (!shops().GetShopInfo(TROOP_DEATH_SHOP_ITEM))
            settle();
        settle();
    }

    static ShopMgr& shops() { return sharedMgr<ShopMgr>(); }
    static Amount owned(int objectID) { return floorToAmount(sharedMgr<BagMgr>().GetCountByOID(objectID)); }

    /// The code of the tip that the purchase ends with.
    int buy(int goodID, int count = 1, bool use = false) {
        screen.tips.clear();
        // Raised by hand, so that each purchase, granted or refused, has to show that it lowers
        // the blocker again.
        screen.waiting = true;
        shops().BuyInShop(SHOP_ITEM, goodID, count, use);
        settle();
        EXPECT_FALSE(screen.waiting);
        // No tip counts as success. A tip without a code gives -1, which keeps it apart from both
        // a success and a known error.
        return screen.tips.empty() ? Err_None : screen.tips.back().errcode.value_or(-1);
    }

    /// Without a tick of every countdown for each of its seconds.
    void skip(Amount seconds) {
        // The clock jumps in one go, and the one second that passes normally afterwards lets the
        // countdowns notice it.
        clock.advance(static_cast<double>(seconds));
        pass(1);
    }
};

TEST_F(ShopSandboxTest, AllButTheRevengeShopsAreOpen) {
    EXPECT_THAT(screen.tips, IsEmpty());
    ASSERT_EQ(shops().GetAllShopInfo().size(), 18);
    // The revenge shops have the IDs from PVPLOST_SHOP_ITEM upward, so one comparison tells which
    // shops must be open.
    for (const auto& [managerID, shop] : shops().GetAllShopInfo())
        EXPECT_EQ(shop.getShopOpen(), managerID < PVPLOST_SHOP_ITEM) << managerID;
    EXPECT_GT(shops().GetShopOpenLastTime(SHOP_ITEM), 3650 * Day);

    setOwned(90003, 1);
    const ShopLogic::ResourceSources food = ShopLogic::GetShopItemsByCateID(FOOD);
    ASSERT_EQ(food.forSale.size(), 5);
    EXPECT_EQ(food.forSale.front().shopid(), FoodPackGood);
    ASSERT_EQ(food.owned.size(), 2);
    EXPECT_EQ(food.owned.back().GoodID.ObjectID, 90003);
}

TEST_F(ShopSandboxTest, APurchaseIsChargedAndARefusedOneChangesNothing) {
    const auto& events = record<ShopEvent>(shops());
    // Two days of VIP cost 500, which leaves 1600. Seven more would cost 1750, and so they are
    // refused for want of gold.
    setOwned(GOLD, 2100);
    setOwned(41004, 0);
    EXPECT_EQ(buy(DayOfVipGood, 2), Err_None);
    EXPECT_EQ(ShopLogic::GetOwnStateInfo(DayOfVipGood).value().Count, 2);

    EXPECT_EQ(buy(DayOfVipGood, 7), Err_Shop_Cond);
    EXPECT_EQ(buy(DayOfVipGood, -1), Err_Bad_Request);
    EXPECT_EQ(buy(120015, 1, true), Err_NOT_USE) << "a teleport needs a place";
    EXPECT_EQ(buy(124000), Err_Shop_Not_Found) << "a good of the alliance";
    EXPECT_EQ(buy(128000), Err_Shop_Close);
    EXPECT_EQ(owned(GOLD), 1600);
    // One event for six attempts: a refused purchase does not raise it.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].shopID, DayOfVipGood);
}

TEST_F(ShopSandboxTest, BoughtVipGivesTheRightsOfItsLevelUntilItRunsOut) {
    using enum Vip_cate;
    constexpr int TroopAttack = 432;
    setOwned(VIP_LV, 7);
    // The level alone gives no rights; they need VIP time that is running. The same question is
    // answered with yes once the bought day has been used.
    EXPECT_FALSE(VipLogic::IsCanAutoCompleteTask(DailyQuestAutoComplete));

    const Amount inBag = owned(41004);
    EXPECT_EQ(buy(DayOfVipGood, 1, true), Err_None);
    // The good was used at once, so the bag holds as many as before.
    EXPECT_EQ(owned(41004), inBag);
    EXPECT_TRUE(VipLogic::IsCanAutoCompleteTask(DailyQuestAutoComplete));
    EXPECT_FALSE(VipLogic::IsCanAutoCompleteTask(AllianceQuestAutoComplete));
    EXPECT_EQ(VipLogic::GetVipAddition(TroopAttack), 0);

    setOwned(VIP_LV, 10);
    EXPECT_EQ(VipLogic::GetVipAddition(TroopAttack), 0.15);
    EXPECT_EQ(VipLogic::GetBuildingSpeedUpTime(), 1800);
    // The skip lasts a day and one second, just past the day that was bought. The speed-up then
    // falls from 1800 to 300 although the level is still 10.
    skip(Day);
    EXPECT_EQ(VipLogic::GetBuildingSpeedUpTime(), 300);

    setOwned(VIP_LV, 2);
    setOwned(VIP_EXP, 50);
    // Of the 151, 50 are the experience set here, and the other 101 come with level 2.
    EXPECT_EQ(VipLogic::totalExp(), 151);
}

TEST_F(ShopSandboxTest, AFullStoreStopsOnlyThePackThatWouldBeUsed) {
    setOwned(FOOD, 0);
    EXPECT_EQ(buy(FoodPackGood, 1, true), Err_None);
    EXPECT_GT(owned(FOOD), 0);

    setOwned(FOOD, 1'000'000'000);
    const Amount gold = owned(GOLD);
    // The result is not compared with a code; what counts is that one tip appears and the gold
    // stays. Bought without use, the same pack goes through, because a full store does not matter
    // to the bag.
    buy(FoodPackGood, 1, true);
    EXPECT_EQ(screen.tips.size(), 1);
    EXPECT_EQ(owned(GOLD), gold);
    EXPECT_EQ(buy(FoodPackGood), Err_None);
    EXPECT_LT(owned(GOLD), gold);
}

TEST_F(ShopSandboxTest, BoughtSpeedUpsGoStraightIntoTheJob) {
    constexpr int AnHour = 46200;
    int timeID = 0;
    server->withPlayers([&](sandbox::Player& owner) {
        timeID = sandbox::jobs::start(owner, QueueType::MoonBayProQue, 3 * 3600).timeID;
    });
    const Amount gold = owned(GOLD);
    const Amount inBag = owned(AnHour);
    // Two speed-ups of an hour each cut the job from three hours to one. They cost 260 gold
    // together and leave the bag as it was.
    shops().GetAndUse(ShopLogic::GetShopIDByGoodID(AnHour), timeID, 2);
    settle();
    // The job is read from the server's player, so the check does not depend on what the client
    // shows.
    sandbox::Player owner = player();
    EXPECT_EQ(sandbox::jobs::remaining(owner, sandbox::jobs::find(owner, timeID).value()), 3600);
    EXPECT_EQ(owned(GOLD), gold - 260);
    EXPECT_EQ(owned(AnHour), inBag);
}

TEST_F(ShopSandboxTest, GiftsAreClaimedOnceAndTheGoblinsRestockDaily) {
    constexpr int GiftOfLevel15 = 125014;
    setOwned(GOLD, 60'000);
    EXPECT_EQ(buy(GiftOfLevel15), Err_None);
    // The next gift asks for more than this account has reached, so it fails on its condition and
    // not on a limit.
    EXPECT_EQ(buy(GiftOfLevel15 + 1), Err_COND_NOT_ENOUGH);
    // Five is the whole daily stock, so one more is refused, even after entering the game again. A
    // day later the five are back, while the gift stays claimed.
    EXPECT_EQ(buy(GoblinHoardGood, 5), Err_None);

    enterShops();
    EXPECT_EQ(buy(GoblinHoardGood), Err_Shop_Limit);
    skip(Day);
    EXPECT_EQ(purchasesLeft(ShopLogic::GetInfoByShopID(GoblinHoardGood).value()), 5);
    EXPECT_EQ(buy(GiftOfLevel15), Err_Shop_Limit);
}

TEST_F(ShopSandboxTest, ARevengeShopOpensOnItsNoticeAndClosesByItself) {
    server->withPlayers(
        [](sandbox::Player& owner) { sandbox::shops::openRevenge(owner, HERO_DEATH_SHOP_ITEM); });
    // The shop opens at the server, and the client learns of it from the notice that this settle
    // delivers.
    settle();
    ASSERT_TRUE(shops().GetShopItemLimitnum(HERO_DEATH_SHOP_ITEM));
    EXPECT_EQ(buy(shops().goodsOn(HERO_DEATH_SHOP_ITEM).front().shopid()), Err_None);

    // Skips exactly the time that the shop still has, plus the second that skip adds, so it must
    // have closed without being told.
    skip(shops().GetShopOpenLastTime(HERO_DEATH_SHOP_ITEM));
    EXPECT_FALSE(shops().GetShopOpen(HERO_DEATH_SHOP_ITEM));
}

TEST_F(ShopSandboxTest, OneUseConditionIsEnough) {
    constexpr int Castle = 20000;
    setOwned(102020, 2);
    // The castle stands at level 15, so 15 passes and 16 fails, and the hero level of 99 that
    // fails beside them does no harm. An object must be owned in the amount asked: of 102020 there
    // are 2, so 3 is too many. No condition at all is a no, and so is gold, even with an amount of
    // 0. A page jump passes whatever stands beside it and names its module.
    const std::pair<std::optional<Amounts>, UseVerdict> cases[] = {
        {std::nullopt, {false}},
        {Amounts{{Castle, 15}, {HERO_LV, 99}}, {true}},
        {Amounts{{Castle, 16}, {HERO_LV, 99}}, {false}},
        {Amounts{{HERO_LV, 1}}, {true}},
        {Amounts{{102020, 2}}, {true}},
        {Amounts{{102020, 3}}, {false}},
        {Amounts{{GOLD, 0}}, {false}},
        {Amounts{{PAGE_JUMP, 12}, {Castle, 99}}, {true, moduleID{12}}},
    };
    for (const auto& [cond, verdict] : cases)
        EXPECT_EQ(ShopLogic::CheckUseCond(cond), verdict) << testing::PrintToString(cond);
}

}  // namespace
}  // namespace lantern
