/*
 * Plays through the shop, bag, buff, get-more and resource screens and the item window against a
 * sandbox server, reading results from named widgets and from the owned counts. The constructor
 * enters the game, and most tests then load the shops or set holdings before they open a screen.
 * Taps go to the current scene, so a window left open or a leftover row would affect the steps
 * after it. The play() calls give replies and animations time to arrive.
 */
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/SpecialItem.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/item/ItemsCell.h"
#include "app/views/item/itemCounts.h"
#include "framework/ui/UIListViewEx.h"
#include "sandbox/buff/Buffs.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::IsEmpty;

constexpr int DayOfVip = 41004;  // Good 120000, for 250 gold.
constexpr int AttackBoost = 45000;
constexpr int PeaceShield = 42000;
constexpr int SecondBuilder = 42013;
constexpr int AllianceGift = 99000;

class ItemScreensTest : public SandboxScreenTest {
protected:
    ItemScreensTest() { enterGame(); }

    void loadShops() {
        sharedMgr<ShopMgr>().InitShop();
        play(2);
    }

    // A failed ASSERT here leaves this helper alone; the calling test runs on.
    template <class Route>
    void open(const Route& route) {
        ASSERT_TRUE(openScreen(route));
        play(1);
    }

    // Uses the item through the bag manager instead of a row's button, so no question about
    // replacing a buff can come between. The single piece is spent.
    void startBuff(int itemID) {
        setOwned(itemID, 1);
        sharedMgr<BagMgr>().UseGood(itemID);
        play(0.2);
    }

    void openBag() {
        open(ShopBagRoute{});
        tap("@items_bag");
    }

    // The count picker's confirm button has the same name as a row's use button.
    void confirmCount() { tap("btn_use"); }
    std::string pickerCount() { return textOf("lab_num"); }
};

TEST_F(ItemScreensTest, TheShopFillsWhenItsGoodsArriveAndSellsIntoTheBag) {
    setOwned(DayOfVip, 0);
    open(ShopBagRoute{});
    // The screen is opened before the goods are loaded, so the row has to appear on a screen
    // already showing.
    EXPECT_FALSE(shows("row_120000"));
    loadShops();
    tap("row_120000/btn_buy");
    confirmCount();

    EXPECT_EQ(textOf("row_120000/lab_own"), "Owned: 1");
    // Buying puts the item in the bag; the buff starts with the use that follows.
    EXPECT_FALSE(sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::VipActiveBuff));
    tap("row_120000/btn_use");
    EXPECT_EQ(textOf("row_120000/lab_own"), "Owned: 0");
    EXPECT_TRUE(sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::VipActiveBuff));
}

TEST_F(ItemScreensTest, ThePickerOffersWhatGoldPaysForAndAHundredAtMost) {
    loadShops();
    open(ShopBagRoute{});
    // 749 / 250 gives 2 with 249 left over, so the picker offers 2. 1,000,000 / 250 would be 4000,
    // which the limit cuts to 100. The picker starts at 1 in both cases.
    for (const auto& [gold, offer] : {std::pair{749, "1/2"}, {1'000'000, "1/100"}}) {
        setOwned(GOLD, gold);
        tap("row_120000/btn_buy");
        EXPECT_EQ(pickerCount(), offer);
        pressBack();
    }

    // One gold short of a single piece: a tip appears and no picker opens.
    setOwned(GOLD, 249);
    tap("row_120000/btn_buy");
    EXPECT_TRUE(shows("@tip_errdefine_2200"));
    EXPECT_FALSE(shows("slider_train_num"));
}

TEST_F(ItemScreensTest, AGoodWithoutAPriceIsNotSold) {
    // With a price of 0 neither the picker may open nor the callback run.
    askHowManyToBuy(120000, 0, [](int) { FAIL(); });
    play(1);
    EXPECT_FALSE(shows("slider_train_num"));
}

TEST_F(ItemScreensTest, ABagRowListsAPackagesContentsAndGoesWithItsLastPiece) {
    setOwned(AllianceGift, 2);
    openBag();
    tap("@items_type_treasure");
    EXPECT_TRUE(shows("row_99000/lab_num#4"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("package");

    tap("row_99000/btn_use");
    confirmCount();
    EXPECT_EQ(textOf("row_99000/lab_own"), "Owned: 1");
    // With one piece left there is no count to choose, so this tap spends it without
    // confirmCount().
    tap("row_99000/btn_use");
    EXPECT_FALSE(shows("row_99000"));
    EXPECT_TRUE(shows("lab_empty"));
}

TEST_F(ItemScreensTest, ARecycledRowKeepsNothingOfItsLastItem) {
    const auto row = make<ItemsCell>();
    // The size before any data is the measure for the row after its reuse.
    const Size plain = row->size();
    // The three items leave different traces: a package makes the row taller, a price brings in
    // the buy button, and the portal changes the use label to info. The plain item set last must
    // undo them all.
    row->setData({.objID = AllianceGift});
    EXPECT_GT(row->size().height, plain.height);
    row->setData({.objID = 120000, .price = 250});
    row->setData({.objID = SpecialItem::SENIOR_PORTIAL});
    EXPECT_EQ(row->button("btn_use").getButtonLabel().shownText(), i18n("items_lab_info"));
    row->setData({.objID = DayOfVip});

    EXPECT_EQ(row->size(), plain);
    EXPECT_FALSE(row->button("btn_buy").isVisible());
    EXPECT_EQ(row->button("btn_use").getButtonLabel().shownText(), i18n("items_lab_use"));
    // Without a price the use button takes the buy button's place, so the two positions coincide.
    EXPECT_EQ(row->button("btn_use").position(), row->button("btn_buy").position());
}

TEST_F(ItemScreensTest, OnlyABuffThatWouldBeLostIsAskedAbout) {
    struct Case {
        int itemID;
        bool asksBeforeReplacing;
        bool asks;
    };
    // With the buff already running, AttackBoost asks first. PeaceShield is used without a
    // question though its flag is set, and SecondBuilder has the flag off.
    for (const Case& each :
         {Case{AttackBoost, true, true}, {PeaceShield, true, false}, {SecondBuilder, false, false}}) {
        SCOPED_TRACE(each.itemID);
        startBuff(each.itemID);
        // startBuff() spent its piece, so the row needs another one to use.
        setOwned(each.itemID, 1);
        auto& row = currentScene().add<ItemsCell>();
        row.setData({.objID = each.itemID, .asksBeforeReplacing = each.asksBeforeReplacing});
        tap("btn_use");
        // The row must go before the next round, or its btn_use would remain in the scene beside
        // the new one. The question window, if there is one, stays open for the checks below.
        row.removeSelf();

        ASSERT_EQ(shows("@buff_cover_title"), each.asks);
        if (each.asks) {
            // While the question is open nothing is spent; btn_left agrees, and the count falls to
            // 0.
            EXPECT_EQ(ownedCount(each.itemID), 1);
            tap("btn_left");
        }
        EXPECT_EQ(ownedCount(each.itemID), 0);
    }
}

TEST_F(ItemScreensTest, AnItemThatNamesAPageIsNotSpent) {
    setOwned(SpecialItem::HERO_REVIVE, 1);
    currentScene().add<ItemsCell>().setData({.objID = SpecialItem::HERO_REVIVE});
    tap("btn_use");
    EXPECT_EQ(ownedCount(SpecialItem::HERO_REVIVE), 1);
    EXPECT_TRUE(findOnScene<WindowBase>()) << "the city has no cemetery to go to";
}

TEST_F(ItemScreensTest, RenameCardsAndTheChosenTeleportOpenAWindowAndAreNotSpent) {
    using namespace SpecialItem;
    // One row serves all three items, so each setData() also replaces the item before it.
    auto& row = currentScene().add<ItemsCell>();
    for (const auto& [itemID, shown] : {std::pair{PLAYER_CHANGE_NAME, "btn_certain"},
                                        {CITY_CHANGE_NAME, "btn_certain"},
                                        {SENIOR_PORTIAL, "lab_window_title"}}) {
        SCOPED_TRACE(itemID);
        setOwned(itemID, 1);
        row.setData({.objID = itemID});
        tap("btn_use");
        EXPECT_TRUE(shows(shown));
        EXPECT_EQ(ownedCount(itemID), 1);
        // Closes the window, so the next round's tap reaches the row again.
        pressBack();
    }
}

TEST_F(ItemScreensTest, ABuffRowShowsItsOwnValueUntilTheBuffEnds) {
    constexpr int combinedBuff = 45010;  // Its first property is a group of value 1; marches grow by 10%.
    open(BuffShopRoute{});
    // The buff starts while the screen is open, so the countdown has to appear without reopening
    // it.
    startBuff(combinedBuff);
    EXPECT_TRUE(shows("row_455/lab_countdown"));
    // The value 1 of the group property must not be shown as a percentage.
    EXPECT_FALSE(shows("row_455/~\"%\""));

    auto& kinds = navigation().topViewController()->recycler("list_buffs");
    kinds.scrollBy({0, 300});
    play(1);
    EXPECT_EQ(textOf("row_426/lab_buff"), "10%");

    // The server ends the buff early, and both the countdown and the 10% must leave the open
    // screen.
    server->withPlayers(
        [](sandbox::Player& owner) { sandbox::buffs::end(owner, PropertyAdditionID::MarchAmountAdd); });
    play(0.2);
    EXPECT_FALSE(shows("row_426/lab_countdown"));
    EXPECT_FALSE(shows("row_426/~\"%\""));
}

TEST_F(ItemScreensTest, TheGetMoreScreenBuysLotsIntoTheBag) {
    loadShops();
    open(PropGetRoute{.managerid = BUILD_PRISON_SHOP_ITEM, .title = "Plans"});
    tap("row_126501/btn_buy");
    confirmCount();
    // One purchase from row 126501 brings 10 pieces, and both rows count the same holding.
    EXPECT_EQ(textOf("row_126500/lab_own"), "Owned: 10");
    EXPECT_EQ(textOf("row_126501/lab_own"), "Owned: 10");
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("get_more");
}

TEST_F(ItemScreensTest, TheItemWindowBuysAMissingItemAndHandsAnOwnedOneToItsOpener) {
    loadShops();
    int uses = 0;
    const PropWindowRoute rename{.objID = SpecialItem::ALLIANCE_CHANGE_NAME,
                                 .useCallback = [&uses] { ++uses; }};
    open(rename);
    EXPECT_EQ(textOf("btn_buy"), "200");
    tap("btn_buy");
    EXPECT_EQ(ownedCount(rename.objID), 1);
    // Buying alone must not call the opener back; the item just joins the bag.
    EXPECT_EQ(uses, 0);

    open(rename);
    tap("btn_use");
    EXPECT_EQ(uses, 1);
    // After handing the item over, the window closes itself.
    EXPECT_FALSE(shows("btn_use"));

    int refreshes = 0;
    open(PropWindowRoute{.objID = SpecialItem::DAILY_PORTIAL, .funUse = [&refreshes] { ++refreshes; }});
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("item_window");
    // Given funUse instead of useCallback, a single tap buys and uses: the callback runs once and
    // no piece stays in the bag.
    tap("btn_buy");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ownedCount(SpecialItem::DAILY_PORTIAL), 0);
}

TEST_F(ItemScreensTest, TheResourceScreenListsOwnedPacksFirstAndMakesRoomForAnOffer) {
    loadShops();
    open(ResourceGetRoute{});

    UIViewController& sources = *navigation().topViewController();
    const auto box = [&sources](std::string_view name) { return sources.widget(name).screenBox(); };
    // The offer begins where the box of row 92001 ends or beyond it, so the two do not overlap.
    EXPECT_GE(box("first_pay_cell").y, box("row_92001").y + box("row_92001").height);
    EXPECT_GE(box("row_92001").y, box("row_120044").y);

    // Switching the resource must replace the rows, and must not add a second offer cell.
    tap("btn_wood");
    EXPECT_TRUE(shows("row_91001"));
    EXPECT_FALSE(shows("row_92001"));
    EXPECT_FALSE(shows("first_pay_cell#2"));
}

TEST_F(ItemScreensTest, ThePlainerScreenKeepsItsCategoryBetweenShopAndBag) {
    loadShops();
    setOwned(AllianceGift, 2);
    open(ItemsViewRoute{});
    EXPECT_TRUE(shows("row_120000/btn_buy"));
    // The category is chosen on the shop side, and the bag must open on it: the treasure row shows
    // without another tap on the category.
    tap("@items_type_treasure");
    tap("@items_bag");
    EXPECT_TRUE(shows("row_99000/btn_use"));
    EXPECT_FALSE(shows("btn_buy"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("plain_items");
}

}  // namespace
}  // namespace lantern
