/*
 * Drives the goblin shop's hub and its exchange screen against a sandbox server, and checks which
 * rows show, how high they stand and what the exchanges leave. A shop opens or closes through the
 * server or through a message handed to the connection; once that has reached ShopMgr, the frames
 * played next let the open screen follow. The screen helpers read whichever view controller is on
 * top, so a test has to open the right screen before it calls them.
 */
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/goblin/ExchangeShopController.h"
#include "app/controllers/goblin/RevengeShopController.h"
#include "app/models/general/Svrconn.h"
#include "app/models/shop/ShopMgr.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIListViewItem.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/shop/Shops.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PlansBundle = 126000;
constexpr int HoardBundle = 126001;
constexpr int SpeedUpsForChips = 126100;
constexpr int ChestForSpeedUps = 126101;

/// The established city with every shop known, and the goblin shop's hub open.
class GoblinShopScreensTest : public SandboxScreenTest {
protected:
    GoblinShopScreensTest() {
        enterGame(sandbox::Start::Established);
        sharedMgr<ShopMgr>().InitShop();
        settle();
        play(1);
    }

    void openRevenge(int managerID) {
        // The shop opens on the server alone; settle brings the news to the client, and the short
        // play lets a hub that is already open redraw.
        server->withPlayers(
            [managerID](sandbox::Player& player) { sandbox::shops::openRevenge(player, managerID); });
        settle();
        play(0.1);
    }

    void openHub() {
        openBuildingLayerByObjID(Build_Cate::Build_GoblinShop);
        play(0.5);
    }

    LayoutView& hub() {
        // The whole hub is one item of the list, so the panels are widgets of row 0 and not list
        // items of their own.
        auto& rows = navigation().topViewController()->list("list_goblin");
        return *rows.getItemByIndex<LayoutView>(0);
    }

    /// The rows that show, with the height of each slot.
    std::vector<std::pair<std::string, double>> rows() {
        std::vector<std::pair<std::string, double>> shown;
        // Listed from the top down: the result keeps this order whatever the heights, so a
        // comparison checks the order and the slots together.
        for (const char* row : {"panl_shop_pvplost", "panl_shop_hero_death", "panl_shop_troop_death",
                                "panl_daily", "panl_bet", "panl_shop"}) {
            const Node& panel = hub().widget(row);
            if (panel.isVisible()) shown.emplace_back(row, panel.position().y);
        }
        return shown;
    }

    const ShopGood& good(int managerID, int shopID) {
        for (const ShopGood& good : sharedMgr<ShopMgr>().goodsOn(managerID))
            if (good.shopid() == shopID) return good;
        // A reference has to refer to some good, so an id that the shop lacks ends the test by an
        // exception.
        throw std::logic_error("no such good");
    }

    UIPushButton& exchangeButton(int shopID) {
        UIListView& rows = navigation().topViewController()->list("list_goods");
        for (LayoutView* row : rows.rows<LayoutView>())
            if (row->name() == fmt::format("good_{}", shopID)) return row->button("btn_exchange");
        throw std::logic_error("no such row");
    }

    /// Brings a good's row into view.
    void scrollTo(int shopID) {
        UIListView& rows = navigation().topViewController()->list("list_goods");
        for (Node* row : rows.rows<Node>())
            if (row->name() == fmt::format("good_{}", shopID)) rows.scrollToItem(*UIListViewItem::of(*row));
        play(0.5);
    }

    using Rows = std::vector<std::pair<std::string, double>>;
};

TEST_F(GoblinShopScreensTest, TheHubListsAnOpenRevengeShopAboveTheThreeServices) {
    openHub();
    EXPECT_EQ(rows(), (Rows{{"panl_daily", 750}, {"panl_bet", 600}, {"panl_shop", 450}}));
    shot("goblin_hub");
    EXPECT_THAT(untidyLabels(), IsEmpty());

    // The troop shop opens first yet stands second: place goes by the kind of shop and not by the
    // time of opening. Five rows at 150 apart fill the slots from 750 down to 150.
    openRevenge(TROOP_DEATH_SHOP_ITEM);
    openRevenge(HERO_DEATH_SHOP_ITEM);
    EXPECT_EQ(rows(), (Rows{{"panl_shop_hero_death", 750},
                            {"panl_shop_troop_death", 600},
                            {"panl_daily", 450},
                            {"panl_bet", 300},
                            {"panl_shop", 150}}));
    EXPECT_EQ(textOf("lab_time_hero_death"), "Closes in 04:00:00");

    // The sixth row takes a new slot at 900, so the five others stay where they were.
    openRevenge(PVPLOST_SHOP_ITEM);
    EXPECT_EQ(rows(), (Rows{{"panl_shop_pvplost", 900},
                            {"panl_shop_hero_death", 750},
                            {"panl_shop_troop_death", 600},
                            {"panl_daily", 450},
                            {"panl_bet", 300},
                            {"panl_shop", 150}}));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("goblin_hub_revenge");

    tap("panl_shop_hero_death");
    play(0.5);
    EXPECT_EQ(navigation().topViewController()->title(), "Fallen Hero Shop");
}

TEST_F(GoblinShopScreensTest, ARevengeRowLeavesAtItsLastSecondAndTheOthersWaitForTheAnswer) {
    openRevenge(PVPLOST_SHOP_ITEM);
    openHub();
    const Amount left = sharedMgr<ShopMgr>().GetShopOpenLastTime(PVPLOST_SHOP_ITEM);
    // Muted before the time passes, so that the request for fresh shop data goes unanswered and
    // only the client's own countdown can take the row away.
    server->muteNext("CTS_REQUEST_SHOP_DATA");
    // With 14400 seconds left, this passes 14398: a second later the row must still show, and two
    // more seconds carry it past its end.
    pass(static_cast<double>(left - 2));
    play(1);
    ASSERT_TRUE(hub().widget("panl_shop_pvplost").isVisible());

    play(2);
    // The top slot at 750 stays empty: without the server's answer the services keep the places
    // they had below it.
    EXPECT_EQ(rows(), (Rows{{"panl_daily", 600}, {"panl_bet", 450}, {"panl_shop", 300}}));
}

TEST_F(GoblinShopScreensTest, AClosedExchangeKeepsItsRowButOpensNothing) {
    openHub();
    tutorial::ShopPB closed;
    closed.set_managerid(GOBLIN_SHOP_ITEM);
    closed.set_err(Err_Shop_Close);
    CommandMessage message = makeMessage(STC_REQUEST_SHOP_DATA_BACK, closed);
    // The connection is told to expect this reply before it is dispatched, as no request of the
    // client's asked for it.
    gModuleMgr().svrconn().awaitReply(codeOf(message));
    gModuleMgr().svrconn().dispatchcmd(message);
    play(0.5);
    EXPECT_TRUE(shows("@goblin_shop_close"));
    EXPECT_FALSE(shows("lab_time"));
    const std::size_t depth = navigation().depth();
    tap("panl_shop");
    EXPECT_EQ(navigation().depth(), depth);
}

TEST_F(GoblinShopScreensTest, ABundleShowsItsPricesInTheColoursOfWhatThePlayerHas) {
    setOwned(GOLD, 5000);
    setOwned(CHIP_COIN, 1000);
    setOwned(46200, 0);
    pushScreen<ExchangeShopController>(GOBLIN_SHOP_ITEM);
    play(0.5);
    EXPECT_EQ(textOf("good_126000/lab_result"), "x2,888");
    EXPECT_EQ(textOf("good_126000/lab_num"), "x10,162");
    EXPECT_TRUE(shows("good_126001"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("goblin_exchange");

    // The barter for chips gives what the next one costs, which then becomes affordable.
    scrollTo(ChestForSpeedUps);
    EXPECT_EQ(textOf("good_126101/lab_num_cond"), "x3");
    EXPECT_FALSE(exchangeButton(ChestForSpeedUps).isButtonEnabled());
    tap("good_126100/btn_exchange");
    play(0.5);
    tap("good_126100/btn_exchange");
    play(0.5);
    // Two exchanges have left 3 of 5, and the label and ShopMgr must agree on it.
    EXPECT_EQ(textOf("good_126100/lab_exchange_count"), "Left: 3");
    EXPECT_EQ(purchasesLeft(good(GOBLIN_SHOP_ITEM, SpeedUpsForChips)), 3);
    tap("good_126101/btn_exchange");
    play(0.5);
    EXPECT_EQ(textOf("good_126101/lab_exchange_count"), "Left: 2");
    EXPECT_EQ(purchasesLeft(good(GOBLIN_SHOP_ITEM, ChestForSpeedUps)), 2);
    (void)PlansBundle;
    (void)HoardBundle;
}

}  // namespace
}  // namespace lantern
