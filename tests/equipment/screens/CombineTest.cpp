#include "app/constant/objectCateID.h"
#include "app/controllers/equipment/ObjCombineController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/equipment/screens/EquipScreenTest.h"

namespace lantern {
namespace {

constexpr int aGem = 75000;
constexpr int anotherGem = 75001;

/// The gem combine screen over a bag of four gems of one kind and three of another.
class CombineTest : public EquipScreenTest {
protected:
    CombineTest() {
        sharedMgr<EquipCardMgr>();
        gain(aGem, 4);
        gain(anotherGem, 3);
        screen = pushScreen<ObjCombineController>(objectCateID::GEM);
        play(0.5);
    }

    void choose(int gemID) { tap(fmt::format("obj_{}/btn_object", gemID)); }

    bool canCombine() { return screen->button("btn_combine").isButtonEnabled(); }

    int placesShown() {
        int shown = 0;
        for (const char* place : {"panel_obj_1", "panel_obj_2", "panel_obj_3", "panel_obj_4"})
            shown += shows(place);
        return shown;
    }

    std::shared_ptr<ObjCombineController> screen;
};

TEST_F(CombineTest, TheChosenKindIsMarkedAndStaysReadyWhileTheBagChanges) {
    choose(aGem);
    EXPECT_TRUE(canCombine());
    EXPECT_TRUE(shows(fmt::format("obj_{}/chosen_frame", aGem)));

    // Something else arrives in the bag: the choice and its button stay as they were.
    gain(102004, 1);
    EXPECT_TRUE(canCombine());
    EXPECT_EQ(placesShown(), 4);
    EXPECT_TRUE(shows(fmt::format("obj_{}/chosen_frame", aGem)));

    // One of the four goes: three places, the tip, and nothing to combine.
    gain(aGem, -1);
    EXPECT_FALSE(canCombine());
    EXPECT_EQ(placesShown(), 3);
    EXPECT_TRUE(shows("lab_tip"));
    EXPECT_TRUE(shows(fmt::format("obj_{}/chosen_frame", aGem)));
}

TEST_F(CombineTest, ATapWhileTheSuccessPlaysShowsTheNewChoiceWhole) {
    choose(aGem);
    tap("btn_combine");
    receiveText(STC_MERGE_GEM_BACK, "");
    play(0.5);
    EXPECT_TRUE(screen->widget("panel_gem_effect").isVisible());

    choose(anotherGem);
    play(3);
    EXPECT_FALSE(screen->widget("panel_gem_effect").isVisible());
    EXPECT_EQ(placesShown(), 3);
    EXPECT_TRUE(shows("lab_tip"));
    EXPECT_FALSE(canCombine());
}

}  // namespace
}  // namespace lantern
