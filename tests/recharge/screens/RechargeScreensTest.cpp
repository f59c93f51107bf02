/*
 * Shows the recharge pop-up, window and rows with scripted offers and reads back what a player
 * would see. The text builders make the offers, list() delivers them to the manager, and the open
 * screen then redraws from it. The window asks for a list of its own when it opens and stays empty
 * until one comes, so tests that use it deliver the offers a second time. Countdowns are checked
 * by playing whole seconds.
 */
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/todo/ToDoDialogue.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/recharge/FirstPayCell.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int FirstPayOffer = 123900;
constexpr int TimedOffer = 123006;
constexpr int StandingOffer = 123001;

// Gives each reward its own key and amount: a count of 2 yields 46200 with 1 and 46201 with 2. The
// space at the end lets the pieces be joined.
std::string rewards(int count) {
    std::string text;
    for (int reward = 0; reward < count; ++reward)
        text += fmt::format("other {{ key: {} value: {} }} ", 46200 + reward, reward + 1);
    return text;
}

// By default nothing of three has been bought and 90 seconds are left, which is shown as 00:01:30.
std::string timed(int id, int rewardCount, const std::string& limit = "count: 0 maxCount: 3",
                  int remaining = 90) {
    return fmt::format(
        "rechargeData {{ id: {} originalAmount: 4.99 toAmount: 1200 scales: 300 rechargeCount: 1 {} "
        "timeInfo {{ remaining: {} activityID: 206 }} limitData {{ {} }} }} ",
        id, rewards(rewardCount), remaining, limit);
}

// Has neither a limit nor a remaining time, so rows must do without a count and a countdown.
std::string standing(int id, int rewardCount) {
    return fmt::format(
        "rechargeData {{ id: {} fixed: true originalAmount: 99.99 toAmount: 24000 rechargeCount: 1 {} "
        "timeInfo {{ activityID: 200 }} }} ",
        id, rewards(rewardCount));
}

// The rechargeCount of 0 makes this the first-pay offer, which is kept out of the list.
std::string firstPay() {
    return fmt::format(
        "rechargeData {{ id: {} fixed: true originalAmount: 4.99 toAmount: 1200 rechargeCount: 0 {} }} ",
        FirstPayOffer, rewards(2));
}

class RechargeScreensTest : public ScreenTest {
protected:
    // Both managers must exist before the first reply is delivered.
    RechargeScreensTest() {
        sharedMgr<RechargeMgr>();
        sharedMgr<ShopMgr>();
    }

    // The flag says whether the first-pay offer is still open to the player. The short play gives
    // the screens time to redraw.
    void list(const std::string& offers, bool first = true) {
        receiveText(STC_RECHARGE_LIST_BACK, fmt::format("first: {} lv: 2 exp: 40 {}", first, offers));
        play(0.1);
    }

    /// Those that are not hidden, scrolled into sight or not.
    static int rowsOf(std::string_view name, const Node& below = currentScene()) {
        int count = 0;
        for (const NodePtr& child : below.children())
            if (child->isVisible()) count += (child->name() == name ? 1 : 0) + rowsOf(name, *child);
        return count;
    }

    std::size_t directRecharges() const { return sent(CTS_MOREMONEY_RECHARGE).size(); }

    // The shop reports goods bought, not goods left: with 2 left it sends 3 of 5, and with 0 left
    // it sends 5 of 5. The end lies four hours after the system time, so the shop is open.
    void openShop(int managerID, int goodsLeft) {
        sharedMgr<ShopMgr>().ReqShopInfo(managerID);
        receiveText(
            STC_REQUEST_SHOP_DATA_BACK,
            fmt::format(R"(managerID: {} sysTime: "2030-01-07 09:00:00" endTime: "2030-01-07 13:00:00" )"
                        "shopItem {{ shopID: 1 limitData {{ count: {} maxCount: 5 }} }}",
                        managerID, 5 - goodsLeft));
    }
};

TEST_F(RechargeScreensTest, TheOfferPopUpListsEveryRewardAndTheWindowsTheirShare) {
    list(timed(TimedOffer, 5) + standing(StandingOffer, 3));
    ASSERT_TRUE(openScreen(RechargeCellRoute{TimedOffer}));
    EXPECT_EQ(rowsOf("lab_count"), 5);
    EXPECT_EQ(textOf("bmlab_gold"), "1,200");
    EXPECT_EQ(textOf("bmf_percent"), "300%");
    EXPECT_EQ(textOf("lab_time"), i18n("recharge_endtime") + "00:01:30");
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("recharge_offer");
    tap("btn_top_close");

    ASSERT_TRUE(openScreen(RechargeWinRoute{}));
    // Opening the window sends the request by itself. Although the manager already holds offers,
    // no row shows before the answer.
    EXPECT_THAT(sent(CTS_RECHARGE_LIST), testing::SizeIs(1));
    EXPECT_FALSE(shows("lab_count"));
    list(timed(TimedOffer, 5) + standing(StandingOffer, 3));
    EXPECT_EQ(textOf("lab_lv"), i18n("recharge_lv", {{"lv", 2}}));
    // Level 2 takes 78 and the player has 40, so 38 are missing.
    EXPECT_EQ(textOf("lab_needgold"), i18n("recharge_needGold", {{"count", 38}}));
    // Only the offer with five rewards gets this button. The one with three shows them all in its
    // row.
    EXPECT_EQ(rowsOf("btn_more"), 1);
    EXPECT_EQ(rowsOf("btn_recharge"), 2);
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("recharge_packages");

    tap("btn_more");
    EXPECT_TRUE(shows("@recharge_more_message"));
    EXPECT_EQ(textOf("lab_price"), "¥29.94");
    EXPECT_EQ(textOf("lab_time"), "00:01:30");
    play(2);
    EXPECT_EQ(textOf("lab_time"), "00:01:28");
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("recharge_contents");
}

TEST_F(RechargeScreensTest, EachTimedOfferCountsDownToItsOwnEndAndLeavesThen) {
    const std::string limit = "count: 0 maxCount: 3";
    // The offer that ends later is sent first, so the rows prove that they are sorted by end and
    // not by arrival.
    list(timed(TimedOffer + 1, 1, limit, 3600) + timed(TimedOffer, 1, limit, 90) +
         standing(StandingOffer, 1));
    ASSERT_TRUE(openScreen(RechargeWinRoute{}));
    list(timed(TimedOffer + 1, 1, limit, 3600) + timed(TimedOffer, 1, limit, 90) +
         standing(StandingOffer, 1));
    EXPECT_EQ(textOf("lab_time#1"), i18n("recharge_endtime") + "00:01:30");
    EXPECT_EQ(textOf("lab_time#2"), i18n("recharge_endtime") + "01:00:00");
    EXPECT_EQ(rowsOf("btn_recharge"), 3);
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("recharge_timed_offers");

    // After 91 seconds the first offer is gone, and the other has 3600 - 91 = 3509 seconds left,
    // which is 00:58:29.
    play(91);
    EXPECT_EQ(rowsOf("btn_recharge"), 2);
    EXPECT_EQ(textOf("lab_time#1"), i18n("recharge_endtime") + "00:58:29");
    // One request came from opening the window and the other from the offer that ended.
    EXPECT_THAT(sent(CTS_RECHARGE_LIST), testing::SizeIs(2));
}

TEST_F(RechargeScreensTest, EveryBuyButtonRefusesAnOfferAtItsLimit) {
    list(timed(TimedOffer, 5, "count: 3 maxCount: 3"));
    // Each button must bring up the error and send no recharge. The message is closed at the end,
    // so that it does not cover the next button.
    const auto refusesFrom = [this](const std::string& button) {
        screen.tips.clear();
        tap(button);
        play(0.1);
        EXPECT_TRUE(shows("@tip_pay_error")) << button;
        EXPECT_EQ(directRecharges(), 0) << button;
        tap("btn_sure");
    };
    ASSERT_TRUE(openScreen(RechargeCellRoute{TimedOffer}));
    refusesFrom("btn_recharge");
    tap("btn_top_close");

    ASSERT_TRUE(openScreen(RechargeWinRoute{}));
    list(timed(TimedOffer, 5, "count: 3 maxCount: 3"));
    refusesFrom("btn_recharge");
    EXPECT_TRUE(shows("btn_more"));
    tap("btn_more");
    refusesFrom("btn_buy");
}

TEST_F(RechargeScreensTest, ThePopUpFollowsItsOfferAndLeavesThroughItsClose) {
    // Recording starts before the pop-up opens, so both events are caught: false as it opens and
    // true as it closes.
    const auto& bubble = record<ViewEventEnum::event_limit_challenge_stop_chat>(gViewEvent());
    list(firstPay() + timed(TimedOffer, 1));
    ASSERT_TRUE(openScreen(RechargeCellRoute{FirstPayOffer}));
    // Cleared while the pop-up is open, so that finding it true later can only come from the
    // closing.
    sharedMgr<ToDoMgr>().tipTag = false;

    // The first-pay offer is kept apart from the list, so a new list does not close its pop-up.
    list(firstPay() + timed(TimedOffer, 1));
    EXPECT_TRUE(shows("btn_recharge"));
    // The first-pay offer is no longer flagged, so its pop-up has to close without a tap.
    list(timed(TimedOffer, 1), false);
    EXPECT_FALSE(shows("btn_recharge"));
    EXPECT_TRUE(sharedMgr<ToDoMgr>().tipTag);
    EXPECT_THAT(bubble, ElementsAre(FieldsAre(false, ""), FieldsAre(true, "")));
}

TEST_F(RechargeScreensTest, TheMainScreensOwnPopUpRemindsOfTheFirstOpenRevengeShopWithGoods) {
    const auto& shops = sharedMgr<ShopMgr>();
    // The first shop is sold out and the other two have goods. The reminder must skip the first
    // and stop at the hero shop, without going on to the troop shop.
    openShop(objectCateID::PVPLOST_SHOP_ITEM, 0);
    openShop(objectCateID::HERO_DEATH_SHOP_ITEM, 2);
    openShop(objectCateID::TROOP_DEATH_SHOP_ITEM, 2);
    // These checks make sure that the setup holds, so a missing reminder below cannot be blamed on
    // the shops.
    ASSERT_FALSE(shops.GetShopItemLimitnum(objectCateID::PVPLOST_SHOP_ITEM));
    ASSERT_TRUE(shops.GetShopOpen(objectCateID::HERO_DEATH_SHOP_ITEM));
    ASSERT_TRUE(shops.GetShopItemLimitnum(objectCateID::HERO_DEATH_SHOP_ITEM));
    list(timed(TimedOffer, 1));

    ASSERT_TRUE(openScreen(RechargeCellRoute{TimedOffer}));
    tap("btn_top_close");
    play(0.5);
    EXPECT_EQ(findOnScene<ToDoDialogue>(), nullptr);

    // The second field marks the pop-up as the main screen's own, and only then does closing it
    // bring the reminder. Here it is closed with back, so that way out must work too.
    ASSERT_TRUE(openScreen(RechargeCellRoute{TimedOffer, true}));
    pressBack();
    play(1);
    EXPECT_TRUE(shows("@todo_hero_death_title"));
}

TEST_F(RechargeScreensTest, ARecycledRowDrawsOnlyWhatItsNewOfferHas) {
    list(timed(TimedOffer, 2) + standing(StandingOffer, 1));
    auto row = make<FirstPayCell>();
    currentScene().addChild(row).setPosition({14, 400});
    const auto& offers = sharedMgr<RechargeMgr>().GetRechargeList();

    row->setData(offers.at(0));
    EXPECT_EQ(textOf("label_active"), i18n("first_pay_active"));
    EXPECT_EQ(textOf("label_time"), "00:01:30");
    EXPECT_TRUE(shows("img_reward2"));
    EXPECT_EQ(textOf("label_xiangou1"), i18n("first_pay_xiangou", {{"num", "0/3"}}));

    // This offer has one reward, no limit and no end, so the second picture, the limit and the
    // countdown of the previous offer must go. Two seconds are played to show that the old
    // countdown no longer writes to the label.
    row->setData(offers.at(1));
    play(2);
    EXPECT_EQ(textOf("label_time"), " ");
    EXPECT_FALSE(shows("img_reward2"));
    EXPECT_FALSE(shows("label_xiangou1"));
    EXPECT_FALSE(shows("img_red"));

    row->setData(offers.at(0));
    EXPECT_TRUE(shows("img_reward2"));
    // The time left belongs to the offer and not to the row: 90 - 2 gives 88 seconds, although the
    // row showed another offer meanwhile.
    EXPECT_EQ(textOf("label_time"), "00:01:28");
}

}  // namespace
}  // namespace lantern
