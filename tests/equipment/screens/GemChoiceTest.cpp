#include "app/controllers/equipment/SettingGemsViewController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/equipment/screens/EquipScreenTest.h"

namespace lantern {
namespace {

/// The choice of a gem for the first slot of a card, over a bag that changes while it is open.
class GemChoiceTest : public EquipScreenTest {
protected:
    GemChoiceTest() {
        sharedMgr<EquipCardMgr>();
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    "item { objectid { ObjectID: 1000000 PrivateID: 4 } Count: 1 }");
        gain(75000, 2);
        gain(75007, 1);
        pushScreen<SelectGemController>(IdPair{1000000, 4}, 1);
        play(0.5);
    }

    /// The gem that confirming sets in the slot.
    int confirmed() { return equipRequestedBy("btn_right").ObjectID; }
};

TEST_F(GemChoiceTest, TheChosenGemStaysChosenWhileTheBagChangesAndIsOwned) {
    tap("gem_75007/btn_object");
    gain(75000, 1);
    EXPECT_EQ(confirmed(), 75007);

    // Once the chosen gem is gone, another is chosen in its place.
    pushScreen<SelectGemController>(IdPair{1000000, 4}, 1);
    play(0.5);
    tap("gem_75007/btn_object");
    gain(75007, -1);
    EXPECT_FALSE(shows("gem_75007"));
    EXPECT_EQ(confirmed(), 75000);
}

TEST_F(GemChoiceTest, ASetGemFillsItsSocketInPlaceOfTheEmptyFrame) {
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 4 } equipData { lv: 1 gemSlot { index: 2 "
                "gemID: 75000 } } }");
    const auto screen = pushScreen<SettingGemsViewController>(IdPair{1000000, 4});
    play(0.5);
    const Rect socket = screen->widget("panel_gem_2").screenBox();
    EXPECT_EQ(screen->widget("panel_gem_2").find("img_object")->screenBox(), socket);
    EXPECT_FALSE(shows("img_slot_2"));
    EXPECT_TRUE(shows("img_slot_1"));
    EXPECT_EQ(textOf("btn_2"), "Take Off");

    tap("panel_gem_2/btn_object");
    EXPECT_TRUE(shows("@gem"));
}

}  // namespace
}  // namespace lantern
