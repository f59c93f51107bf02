/*
 * Drives the VIP screen and the level detail screen as a player would and reads back their labels,
 * locks and bar marker. A test first sets the player's state, through ItemMgr or a pushed server
 * message, then opens a route, lets frames play and compares what is shown. Some tests push a
 * message while the screen is already open, to prove that it refreshes without being reopened. The
 * level texts are also checked directly through vipLevelLines.
 */
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/vip/VIPLVDetailController.h"
#include "app/controllers/vip/VipScreens.h"
#include "app/models/item/ItemMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/Buff.h"
#include "protocol/globalcmd/GameInit.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class VipScreensTest : public ScreenTest {
protected:
    // Level and points are both stored as item amounts. The points count from the start of the
    // current level, not from zero: level 3 with 400 points shows a total of 801, so level 3
    // itself begins at 401.
    static void own(int level, Amount exp) {
        sharedMgr<ItemMgr>().SetItem({objectCateID::VIP_LV}, level);
        sharedMgr<ItemMgr>().SetItem({objectCateID::VIP_EXP}, exp);
    }

    // Feeds the record in as the server's reply, so it works both before the screen opens and
    // while it is open.
    void loggedInFor(int days) {
        receiveText(STC_REQUEST_DAILY_LOGIN_INFO_BACK,
                    fmt::format("dailyLoginInfoList {{ id: 100 days: {} checked: true }}", days));
    }

    /// Where the marker stands along the bar, as a percentage.
    static double markerPercent() {
        // The bar's usable length leaves out this margin at both ends, so 0 and 100 percent lie 3
        // units inside its frame. Both points are converted to screen space before they are
        // subtracted, because the two nodes have coordinates of their own. Multiplying by 1000 and
        // dividing the rounded value by 10 keeps one decimal, which makes an exact comparison
        // possible.
        constexpr double Margin = 3;
        const Node* bar = currentScene().find<Node>("panel_vipexp");
        const Node* marker = currentScene().find<Node>("ImageView_curexp");
        const double along = marker->toScreen({marker->size().width / 2, 0}).x - bar->toScreen({Margin, 0}).x;
        return std::round(along / (bar->size().width - 2 * Margin) * 1000) / 10;
    }
};

TEST_F(VipScreensTest, TheBarTotalAndLocksFollowLevelAndPoints) {
    struct Case {
        int level;
        Amount exp;
        double percent;
        const char* total;
        int locksHidden;
    };
    // The bar gives ten percent to a level, however many points it takes. Level 3 starts at 401
    // and level 4 at 1,201, so 400 points are half of the 800 between them: 30 + 5 = 35 percent.
    const Case cases[] = {{0, 0, 0, "0", 0}, {3, 400, 35, "801", 3}, {10, 0, 100, "184,800", 10}};
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.level);
        own(shown.level, shown.exp);
        ASSERT_TRUE(openScreen(VIPRoute{}));
        play(0.1);
        EXPECT_DOUBLE_EQ(markerPercent(), shown.percent);
        EXPECT_EQ(textOf("Label_total_point_value"), shown.total);
        // Locks up to the player's level are hidden and the rest are shown; at level 3, locks 1 to
        // 3 are gone and 4 to 10 remain.
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(shows(fmt::format("img_lock_{}", level)), level > shown.locksHidden) << level;
        EXPECT_EQ(textOf("Label_lefttime"), "VIP:");
        EXPECT_EQ(textOf("Label_timevalue"), "Inactive") << "no activation counts down from nothing";
        // Back to the root, so that the next case opens the screen anew with its own level and
        // points.
        navigation().popToRootViewControllerAnimated();
        play(0.1);
    }
}

TEST_F(VipScreensTest, InArabicTheScaleAndItsMarkerReadFromTheRight) {
    startGame(net, Language::Arabic);
    own(3, 400);
    ASSERT_TRUE(openScreen(VIPRoute{}));
    play(0.1);
    // Centres are taken in screen space, where a mirrored layout shows up as a larger x for the
    // lower level.
    const auto middleOf = [](const char* name) { return currentScene().find(name)->screenBox().center().x; };
    EXPECT_GT(middleOf("Button_VIP1"), middleOf("Button_VIP9"));
    const double marker = middleOf("ImageView_curexp");
    EXPECT_LT(marker, middleOf("Button_VIP3"));
    EXPECT_GT(marker, middleOf("Button_VIP4")) << "between levels 3 and 4, as the bar fills to it";
}

TEST_F(VipScreensTest, TheActivationTimeCountsDownOnTheOpenScreen) {
    own(3, 0);
    ASSERT_TRUE(openScreen(VIPRoute{}));
    EXPECT_EQ(textOf("Label_vip4"), "(1,201)");

    // 90000 seconds are one day and one hour. Two seconds of play leave 89998, shown as 1d
    // 00:59:58; the expected text stops before the last digit, so a frame more or less does not
    // matter.
    receiveText(
        STC_REQUEST_BUFF_PROPERTY_LIST_BACK,
        fmt::format("buffList {{ timeInfo {{ timeID: 1 remaining: 90000 }} addProperty {{ addPropertyID: {} "
                    "value: 1 }} }}",
                    PropertyAdditionID::VipActiveBuff));
    play(2);
    EXPECT_EQ(textOf("Label_lefttime"), "Active for:");
    EXPECT_THAT(textOf("Label_timevalue"), HasSubstr("1d 00:59:5"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("vip");

    // The same timer is sent again with 2 seconds left, and 3 seconds of play carry it past its
    // end while the screen stays open.
    receiveText(
        STC_REQUEST_BUFF_PROPERTY_LIST_BACK,
        fmt::format("buffList {{ timeInfo {{ timeID: 1 remaining: 2 }} addProperty {{ addPropertyID: {} "
                    "value: 1 }} }}",
                    PropertyAdditionID::VipActiveBuff));
    play(3);
    EXPECT_EQ(textOf("Label_timevalue"), "Inactive") << "the activation that ran out on the open screen";
}

TEST_F(VipScreensTest, TheLoginPointsAreTodaysAndTomorrowsOfTheSeries) {
    struct Case {
        std::optional<int> days;
        const char *shown, *today, *tomorrow;
    };
    // Without a login record the screen shows day 1. Day 3 earns 130 and day 4 earns 140. The
    // series stops at day 15, so 20 days are shown as 15 and tomorrow's points equal today's 250.
    const Case cases[] = {{std::nullopt, "1", "80", "120"}, {3, "3", "130", "140"}, {20, "15", "250", "250"}};
    for (const Case& login : cases) {
        if (login.days) loggedInFor(*login.days);
        ASSERT_TRUE(openScreen(VIPRoute{}));
        play(0.1);
        EXPECT_EQ(textOf("Label_serial_login_value"), login.shown);
        EXPECT_EQ(textOf("Label_cur_login_value"), login.today);
        EXPECT_EQ(textOf("Label_next_login_value"), login.tomorrow);
        navigation().popToRootViewControllerAnimated();
        play(0.1);
    }
}

TEST_F(VipScreensTest, ALoginRecordThatComesAfterTheScreenOpenedShowsAtOnce) {
    // Opened before any record has come, so the first assertion pins the fallback of day 1 that
    // the later message must replace.
    ASSERT_TRUE(openScreen(VIPRoute{}));
    play(0.1);
    ASSERT_EQ(textOf("Label_serial_login_value"), "1");
    loggedInFor(3);
    play(0.1);
    EXPECT_EQ(textOf("Label_serial_login_value"), "3");
    EXPECT_EQ(textOf("Label_cur_login_value"), "130");
    EXPECT_EQ(textOf("Label_next_login_value"), "140");
}

TEST_F(VipScreensTest, ALevelListsItsBonusesThenTheRightsItHas) {
    const std::string autoDaily = objectName(static_cast<int>(Vip_cate::DailyQuestAutoComplete));
    const std::string autoAlliance = objectName(static_cast<int>(Vip_cate::AllianceQuestAutoComplete));
    // Builds the expected line from the same translated template and object name, so the test does
    // not depend on the wording of a language.
    const auto speedUp = [](int minutes) {
        return i18n("vip_construct_speedup",
                    {{"right", objectName(static_cast<int>(Vip_cate::BuildingSpeedUp))}, {"count", minutes}});
    };
    // Levels 7 and 8 are the two sides of a boundary: the daily right is there at 7, while the
    // alliance right first appears at 8.
    EXPECT_THAT(vipLevelLines(7), Contains(autoDaily));
    EXPECT_THAT(vipLevelLines(7), Not(Contains(autoAlliance)));
    EXPECT_THAT(vipLevelLines(8), Contains(autoAlliance));
    EXPECT_THAT(vipLevelLines(7), Contains(speedUp(17)));
    EXPECT_THAT(vipLevelLines(10), Contains(speedUp(30)));
    // The front line is checked because bonuses have to come before rights.
    EXPECT_THAT(vipLevelLines(1).front(),
                i18n("vip_right", {{"right", objectName(PropertyAdditionID::StoneProduction)}, {"num", 4}}));

    // Paging wraps round at both ends: left from level 1 leads to 10, and right from 10 leads back
    // to 1.
    ASSERT_TRUE(openScreen(VIPLVDetailRoute{1}));
    tap("btn_left");
    EXPECT_EQ(textOf("lab_level"), i18n("vip_level_caption", {{"lv", 10}}));
    tap("btn_right");
    EXPECT_EQ(textOf("lab_level"), i18n("vip_level_caption", {{"lv", 1}}));
    EXPECT_THAT(untidyLabels(), IsEmpty());
}

}  // namespace
}  // namespace lantern
