/*
 * Opens the weapon recipes and follows the first one: its colour marker, and the marks of met
 * conditions after materials arrive while another screen covers the list. The marks are counted by
 * walking the row's node tree, before and after the change.
 */
#include "app/controllers/equipment/RecipesController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The weapon recipes, read through the first of them.
class RecipesTest : public ScreenTest {
protected:
    RecipesTest() {
        sharedMgr<EquipCardMgr>();
        // front() needs at least one weapon design; its equipID names the row that the tests look
        // up.
        first = EquipGemLogic::GetDesignList(EquipCate::Weapon).front();
        pushScreen<RecipesBaseController>(EquipCate::Weapon);
        play(0.5);
    }

    std::string row() const { return "recipe_" + std::to_string(first.equipID); }

    /// How many of the first recipe's conditions are marked as met.
    int metMarks() {
        int met = 0;
        countMet(*navigation().find<Node>(row()), met);
        return met;
    }

    // Walks the whole subtree and adds to met; a mark counts when it is a visible img_state sprite
    // showing yes.png, so an unmet condition is passed over.
    static void countMet(const Node& node, int& met) {
        for (const NodePtr& child : node.children()) {
            const auto* mark = dynamic_cast<const Sprite*>(child.get());
            if (mark && child->name() == "img_state" && child->isVisible() && mark->image() == "yes.png")
                ++met;
            countMet(*child, met);
        }
    }

    DesignEntry first;
};

TEST_F(RecipesTest, TheMarkerStandsOnTheColourTapped) {
    EXPECT_TRUE(shows(row() + "/btn_rate_1/img_rate_select"));
    tap(row() + "/btn_rate_3");
    EXPECT_TRUE(shows(row() + "/btn_rate_3/img_rate_select"));
    EXPECT_FALSE(shows(row() + "/btn_rate_1/img_rate_select"));
}

TEST_F(RecipesTest, BackOnTopTheRowsTellOfMaterialsGainedMeanwhile) {
    const int before = metMarks();
    UIListView& recipes = *navigation().topViewController()->find<UIListView>("list_recipes");
    recipes.setScrollOffset(40);
    pushScreen<EquipRecipesController>();
    play(0.2);
    // One unit must be just what the first condition lacks, for exactly one more mark to appear.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                fmt::format("item {{ objectid {{ ObjectID: {} }} Count: 1 }}", first.cond.front().key));
    play(0.1);
    pressBack();
    play(0.5);
    EXPECT_EQ(metMarks(), before + 1);
    EXPECT_EQ(recipes.scrollOffset(), 40) << "the list stays where it was scrolled";
}

}  // namespace
}  // namespace lantern
