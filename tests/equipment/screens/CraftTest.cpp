/*
 * Opens the forge over a bag that server messages fill, and checks that the material grid, the
 * laid units and the scroll position survive changes of the bag and a visit to the recipe book.
 * The grid shows what is held less what is laid, so a tap on a material lowers its count by one.
 */
#include "app/controllers/equipment/CraftController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/equipment/screens/EquipScreenTest.h"

namespace lantern {
namespace {

constexpr int aMaterial = 70000;
constexpr int anotherMaterial = 70001;

/// The forge over a bag of three units of one material.
class CraftTest : public EquipScreenTest {
protected:
    CraftTest() {
        sharedMgr<EquipCardMgr>();
        gain(aMaterial, 3);
        pushScreen<CraftController>();
        play(0.5);
    }

    std::string countOf(int materialID) { return textOf(fmt::format("material_{}/lab_obj_num", materialID)); }
};

TEST_F(CraftTest, SparksLeapFromBothSidesOfTheAnvil) {
    play(2.5);
    for (const char* side : {"img_huohua_left_sparks", "img_huohua_right_sparks"}) {
        EXPECT_TRUE(shows(side)) << side;
        // A sprite can be visible yet have no size, so the width is checked as well.
        EXPECT_GT(navigation().find<Sprite>(side)->size().width, 0) << side;
    }
}

TEST_F(CraftTest, AMaterialThatArrivesShowsInTheGridAndTheUnitsLaidStay) {
    tap(fmt::format("material_{}/btn_object", aMaterial));
    EXPECT_EQ(countOf(aMaterial), "2");

    gain(anotherMaterial, 2);
    EXPECT_EQ(countOf(anotherMaterial), "2");
    EXPECT_EQ(countOf(aMaterial), "2");
    EXPECT_TRUE(shows("btn_material_1"));

    // 4 units are now held and 1 is laid, so the grid shows 3.
    gain(aMaterial, 1);
    EXPECT_EQ(countOf(aMaterial), "3");
    EXPECT_TRUE(shows("btn_material_1"));
}

TEST_F(CraftTest, LayingAUnitLeavesTheGridWhereItWasScrolled) {
    for (int kind = 1; kind < 24; ++kind)
        gain(aMaterial + kind, 2);
    UIListView& grid = *navigation().topViewController()->find<UIListView>("scroll_material");
    // The whole length of the rows is asked for, and what the grid made of it is read back as the
    // position to keep.
    grid.setScrollOffset(grid.rowsLength());
    const double scrolled = grid.scrollOffset();
    ASSERT_GT(scrolled, 0);

    tap(fmt::format("material_{}/btn_object", aMaterial + 23));
    EXPECT_TRUE(shows("btn_material_1"));
    EXPECT_EQ(grid.scrollOffset(), scrolled);
    gain(aMaterial + 24, 1);
    EXPECT_EQ(grid.scrollOffset(), scrolled);
}

TEST_F(CraftTest, BackFromTheRecipeBookWithoutAPickTheUnitsLaidStay) {
    tap(fmt::format("material_{}/btn_object", aMaterial));
    tap(fmt::format("material_{}/btn_object", aMaterial));
    tap("btn_recipes");
    play(0.5);
    pressBack();
    play(0.5);
    EXPECT_TRUE(shows("btn_material_1"));
    EXPECT_TRUE(shows("btn_material_2"));
    EXPECT_EQ(countOf(aMaterial), "1");

    // What the bag no longer holds leaves its place.
    tap("btn_recipes");
    play(0.5);
    // Of 3 units 1 is left: it keeps the first place, the second place empties, and with 1 - 1 = 0
    // to spare the material leaves the grid.
    gain(aMaterial, -2);
    pressBack();
    play(0.5);
    EXPECT_TRUE(shows("btn_material_1"));
    EXPECT_FALSE(shows("btn_material_2"));
    EXPECT_FALSE(shows(fmt::format("material_{}", aMaterial)));
}

}  // namespace
}  // namespace lantern
