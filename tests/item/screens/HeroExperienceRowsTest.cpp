/*
 * Opens the get-more screen for a hero at a chosen level, taps its rows and compares the
 * experience requests that go out. The hero and the holdings are set before the screen opens. One
 * test covers using and buying just below the top level, the other the refusal at it.
 */
#include <fmt/core.h>

#include "app/controllers/item/ItemScreens.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/ItemMgr.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The get-more screen as a hero's screen opens it, with one small book owned and gold for a larger one.
class HeroExperienceRowsTest : public ScreenTest {
protected:
    void openForHeroOfLevel(int level) {
        // The result is dropped: the call makes sure the manager exists before the hero's message
        // comes in.
        sharedMgr<HeroMgr>();
        // Doubled braces are fmt's escape for literal ones; the single pair takes the level.
        receiveText(
            STC_USE_OR_ADD_OBJECT_BACK,
            fmt::format(
                "item {{objectid {{ObjectID: 10000 PrivateID: 1}} heroData {{baseProperty {{lv: {}}}}}}}",
                level));
        sharedMgr<ItemMgr>().SetItem({objectCateID::GOLD}, 1500);
        sharedMgr<ItemMgr>().SetItem({97008}, 1);
        openScreen(PropGetRoute{
            .managerid = objectCateID::HERO_GET_EXP_SHOP_ITEM, .isCanUse = true, .heroid = IdPair{10000, 1}});
        play(1);
    }
};

TEST_F(HeroExperienceRowsTest, OwnedAndBoughtBooksGoToTheHero) {
    openForHeroOfLevel(WholeDefine::HeroMaxLv - 1);
    tap("row_127100/btn_use");
    // Ends the wait that the first use began, so the next tap can get through.
    presenter().stopWaiting();
    tap("row_127101/btn_buy");
    // Buying asks for a count first, and this confirms it at 1.
    tap("btn_use");

    const auto requests = sent(CTS_ADD_EXP_OBJECT);
    ASSERT_EQ(requests.size(), 2u);
    // An owned book is named by propID, a bought one by buy and shopID.
    EXPECT_EQ(requests[0].ShortDebugString(),
              "heroID { ObjectID: 10000 PrivateID: 1 } propID { ObjectID: 97008 PrivateID: 0 } count: 1");
    EXPECT_EQ(requests[1].ShortDebugString(),
              "heroID { ObjectID: 10000 PrivateID: 1 } buy: true shopID: 127101 count: 1");
}

TEST_F(HeroExperienceRowsTest, AHeroAtTheTopLevelTakesNone) {
    openForHeroOfLevel(WholeDefine::HeroMaxLv);
    for (const char* button : {"row_127100/btn_use", "row_127101/btn_buy"}) {
        tap(button);
        EXPECT_TRUE(shows("@tip_hero_max_lv")) << button;
        // Closes the tip, so that the second button has to bring up its own.
        pressBack();
    }
    EXPECT_THAT(sent(CTS_ADD_EXP_OBJECT), testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
