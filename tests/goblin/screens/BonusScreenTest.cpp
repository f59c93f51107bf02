/*
 * Checks the daily bonus screen: the order and colour of its seven days, the claim, and what
 * follows when it is left. The tests play the server by handing replies to the client, and then
 * read the rows or look at which messages were sent. The screen has to be opened before its reply
 * is handed in. The last test replaces the registry of routes, so that the revenge shop's pop-up
 * is noted instead of opened.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/goblin/BonusController.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/shop/Shops.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The bonus as the server has it: `days` claimed, today's claimed or not, a series of seven.
class BonusScreenTest : public ScreenTest {
protected:
    void answer(int days, bool checked) {
        tutorial::DailyPB reply;
        tutorial::DailyLoginInfoPB& bonus = *reply.add_dailylogininfolist();
        bonus.set_id(static_cast<int>(DailyLoginCate::DailyLogin_Bonus));
        bonus.set_days(days);
        bonus.set_checked(checked);
        // Each day gets three rewards, the third with the day's number as its amount, so that the
        // days differ.
        for (int day = 1; day <= 7; ++day) {
            tutorial::DailyRewardPB& rewards = *bonus.add_dailyrewardlist();
            for (const auto& [key, value] : {std::pair{342, 150}, {366, 200}, {90001, day}}) {
                tutorial::SingleDataPB& reward = *rewards.add_rewardlist();
                reward.set_key(key);
                reward.set_value(value);
            }
        }
        receive(STC_REQUEST_DAILY_LOGIN_INFO_BACK, reply);
        play(0.1);
    }

    // The names of the rows from first to last, as the list has them now.
    std::vector<std::string> order() {
        std::vector<std::string> days;
        for (Node* row : navigation().topViewController()->list("list_days").rows<Node>())
            days.push_back(row->name());
        return days;
    }

    // Gives an empty name if the day has no row, so the comparison fails instead of the test
    // crashing.
    std::string groundOf(int day) {
        auto& list = navigation().topViewController()->list("list_days");
        for (LayoutView* row : list.rows<LayoutView>())
            if (row->name() == fmt::format("day_{}", day)) return row->image("img_bk_0").image();
        return {};
    }
};

TEST_F(BonusScreenTest, TheDayToClaimComesFirstAndOnlyItClaimsOnce) {
    struct Case {
        int days;
        bool checked;
        std::vector<std::string> order;
        std::string firstGround;
    };
    // With nothing claimed, day 1 is due and yellow. With three claimed and today's among them,
    // day 4 leads but is green, as it cannot be claimed yet, and the claimed days 1 to 3 move to
    // the end. With all seven claimed the order is plain again and the first day is gray.
    const Case cases[] = {
        {0, false, {"day_1", "day_2", "day_3", "day_4", "day_5", "day_6", "day_7"}, "activity_yellow_bk.png"},
        {3, true, {"day_4", "day_5", "day_6", "day_7", "day_1", "day_2", "day_3"}, "activity_green_bk.png"},
        {7, true, {"day_1", "day_2", "day_3", "day_4", "day_5", "day_6", "day_7"}, "activity_gray_bk.png"},
    };
    for (const Case& c : cases) {
        openScreen(BonusRoute{});
        answer(c.days, c.checked);
        EXPECT_THAT(order(), ElementsAreArray(c.order)) << c.days;
        // Cuts "day_" from the name of the first row: "day_4" gives 4.
        EXPECT_EQ(groundOf(std::stoi(c.order.front().substr(4))), c.firstGround) << c.days;
        // Leaves the screen, so that the next case starts with a new one.
        popToMain();
        play(0.5);
    }

    openScreen(BonusRoute{});
    answer(0, false);
    EXPECT_EQ(groundOf(2), "activity_green_bk.png");
    EXPECT_TRUE(shows("day_1/img_icon_3"));
    EXPECT_FALSE(shows("day_1/img_item_bg_1")) << "gold shows large, without a frame";
    EXPECT_TRUE(shows("day_1/img_item_bg_3"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("bonus");
    // Day 2 is not due, so a tap on it must send nothing.
    tap("day_2/img_bk_0");
    EXPECT_THAT(sent(CTS_DAILY_LOGIN_CHECK_IN), IsEmpty());
    tap("day_1/img_bk_0");
    EXPECT_THAT(sent(CTS_DAILY_LOGIN_CHECK_IN), testing::SizeIs(1));
    play(0.5);
    // The screen closes itself after the claim; no reply has been handed in since the tap.
    EXPECT_EQ(navigation().depth(), 0u);
}

TEST_F(BonusScreenTest, OpenedByTheMainScreenItTellsOfTheFirstRevengeShopWithGoodsLeft) {
    // Empties the registry first, so that only the two routes added below lead anywhere.
    stage().registry() = {};
    screenRegistry().add<BonusRoute, BonusController>();
    std::vector<RevengeCate> told;
    // Notes the kind of shop in place of opening a window for it.
    screenRegistry().addAction<RevengePopRoute>(
        [&](const RevengePopRoute& pop) { told.push_back(pop.cate); });
    sharedMgr<ShopMgr>().ReqShopInfo(objectCateID::HERO_DEATH_SHOP_ITEM);
    tutorial::ShopPB shop;
    shop.set_managerid(objectCateID::HERO_DEATH_SHOP_ITEM);
    // The shop closes a minute after the server's time, while this test plays less than two
    // seconds, so it is open throughout.
    shop.set_systime("2030-01-07 09:00:00");
    shop.set_endtime("2030-01-07 09:01:00");
    // One item may be bought and none has been, so the shop has goods left.
    shop.add_shopitem()->mutable_limitdata()->set_maxcount(1);
    receive(STC_REQUEST_SHOP_DATA_BACK, shop);
    ASSERT_TRUE(sharedMgr<ShopMgr>().GetShopOpen(objectCateID::HERO_DEATH_SHOP_ITEM));
    ASSERT_TRUE(sharedMgr<ShopMgr>().GetShopItemLimitnum(objectCateID::HERO_DEATH_SHOP_ITEM));

    // The same steps without the flag come first and must tell nothing, which shows that the flag
    // makes the difference and not the open shop alone.
    openScreen(BonusRoute{});
    play(0.2);
    popToMain();
    play(0.5);
    EXPECT_THAT(told, IsEmpty());

    openScreen(BonusRoute{.fromMainScreen = true});
    play(0.2);
    popToMain();
    play(0.5);
    EXPECT_THAT(told, ElementsAre(RevengeCate::hero_death));
}

}  // namespace
}  // namespace lantern
