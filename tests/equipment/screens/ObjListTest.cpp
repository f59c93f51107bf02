/*
 * Keeps an object list open while server messages change the bag, and checks what it shows, in
 * which order and with which marks. A test sends text messages, calls play(0.1) so the list can
 * take them in, then looks nodes up by names built from their ids, such as card_1000000_4 or
 * obj_75001. The manager is fetched before the messages are sent. Gems and cards run through the
 * same controller, told apart by the category it is pushed with.
 */
#include "app/controllers/equipment/ObjListController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using ObjListTest = ScreenTest;

// A gem message names no PrivateID and adds to one stack, while a card is told apart by its
// PrivateID.
constexpr const char* aGem = "item { objectid { ObjectID: 75000 } Count: 2 }";
constexpr const char* aCard = "item { objectid { ObjectID: 1000000 PrivateID: 4 } Count: 1 }";
constexpr const char* anotherCard = "item { objectid { ObjectID: 1000000 PrivateID: 5 } Count: 1 }";

TEST_F(ObjListTest, EachListShowsWhatOfItsKindArrivesAndKeepsToItsKind) {
    sharedMgr<EquipCardMgr>();
    pushScreen<ObjListController>(objectCateID::GEM, [](IdPair) {});
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aGem);
    play(0.1);
    EXPECT_EQ(textOf("lab_obj_num"), "2");
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aCard);
    play(0.1);
    EXPECT_FALSE(shows("card_1000000_4"));
    EXPECT_EQ(textOf("lab_obj_num"), "2");
    // The count is added to the stack: 2 + 2 = 4.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aGem);
    play(0.1);
    EXPECT_EQ(textOf("lab_obj_num"), "4");
    popToMain();

    // The first card came while the gem list was open; it was left out there but kept by the
    // models, so this list has it from the start.
    pushScreen<ObjListController>(objectCateID::EQUIPMENT, [](IdPair) {});
    play(0.1);
    EXPECT_TRUE(shows("card_1000000_4"));
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, anotherCard);
    play(0.1);
    EXPECT_TRUE(shows("card_1000000_5"));
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 4 } Count: -1 }");
    play(0.1);
    EXPECT_FALSE(shows("card_1000000_4"));
    EXPECT_TRUE(shows("card_1000000_5"));
}

TEST_F(ObjListTest, TheGemTappedIsFramedAndStaysFramedWhileTheBagChanges) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aGem);
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 75001 } Count: 1 }");
    pushScreen<ObjListController>(objectCateID::GEM, [](IdPair) {});
    play(0.1);
    EXPECT_FALSE(shows("chosen_frame"));
    tap("obj_75001/btn_object");
    EXPECT_TRUE(shows("obj_75001/chosen_frame"));
    // The stack of 75000 grows from 2 to 4, and the frame must stay with the chosen gem.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aGem);
    play(0.1);
    EXPECT_TRUE(shows("obj_75001/chosen_frame"));
    EXPECT_FALSE(shows("obj_75000/chosen_frame"));
}

TEST_F(ObjListTest, CardsStandByTheirLevelAsItIsNowTheHighestFirstAndThenByID) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aCard);
    receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 5 } Count: 1 equipData { lv: 3 } }");
    pushScreen<ObjListController>(objectCateID::EQUIPMENT, [](IdPair) {});
    play(0.1);
    // The node is looked up on each call, because a change of the list may replace the nodes.
    const auto xOf = [this](const char* name) {
        return navigation().topViewController()->find(name)->screenBox().x;
    };
    EXPECT_LT(xOf("card_1000000_5"), xOf("card_1000000_4"));

    // The levels turn round within one play(): card 5 drops from 3 to 1, card 4 rises to 2, card 3
    // comes and goes, and card 6 arrives without a level. The order is then 4, 5, 6.
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 5 } equipData { lv: 1 } }");
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 4 } equipData { lv: 2 } }");
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 3 } Count: 1 }");
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 6 } Count: 1 }");
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1000000 PrivateID: 3 } Count: -1 }");
    play(0.1);
    EXPECT_FALSE(shows("card_1000000_3"));
    EXPECT_LT(xOf("card_1000000_4"), xOf("card_1000000_5"));
    EXPECT_LT(xOf("card_1000000_5"), xOf("card_1000000_6"));
}

TEST_F(ObjListTest, InArabicTheCardsAndGemsFillTheirRowsFromTheRight) {
    startGame(net, Language::Arabic);
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aCard);
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, anotherCard);
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aGem);
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 75001 } Count: 1 }");
    const auto boxOf = [this](const char* name) {
        return navigation().topViewController()->find(name)->screenBox();
    };
    pushScreen<ObjListController>(objectCateID::EQUIPMENT, [](IdPair) {});
    play(0.1);
    const Rect list = boxOf("list_objects");
    // The left edge of the first card lies beyond the right edge of the second, so the two don't
    // overlap.
    EXPECT_GT(boxOf("card_1000000_4").x, boxOf("card_1000000_5").right());
    EXPECT_GT(boxOf("card_1000000_4").right(), list.right() - 30) << "the first card stands at the right";
    popToMain();

    pushScreen<ObjListController>(objectCateID::GEM, [](IdPair) {});
    play(0.1);
    const auto* gems = navigation().topViewController()->find<UIListView>("list_objects");
    ASSERT_NE(gems->getItemByIndex(0), nullptr);
    // Children stand in the order of the gems, not from left to right, so in Arabic the first
    // child has the larger x. Its count of 2 marks it as 75000, since 75001 has 1.
    const auto& firstRow = gems->getItemByIndex(0)->children();
    ASSERT_EQ(firstRow.size(), 2U);
    EXPECT_GT(firstRow[0]->screenBox().x, firstRow[1]->screenBox().right());
    EXPECT_EQ(firstRow[0]->find<Label>("lab_obj_num")->text(), "2") << "the first gem";
}

TEST_F(ObjListTest, ACardShowsItsLevelAndWhetherItIsWornAsTheyChange) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aCard);
    pushScreen<ObjListController>(objectCateID::EQUIPMENT, [](IdPair) {});
    play(0.1);
    EXPECT_FALSE(shows("img_select"));
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 4 } equipData { lv: 3 belongList { type: 1 "
                "owner { ObjectID: 10000 PrivateID: 1 } index: 4 } } }");
    play(0.1);
    EXPECT_TRUE(shows("img_select"));
    EXPECT_EQ(textOf("lab_equip_level"), "Lv.3");
    // An update replaces the card's data whole: leaving belongList out takes the worn mark away.
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 4 } equipData { lv: 3 } }");
    play(0.1);
    EXPECT_FALSE(shows("img_select"));
}

TEST_F(ObjListTest, ACardsGemsStandTogetherInABandAsLongAsTheyNeed) {
    sharedMgr<EquipCardMgr>();
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, aCard);
    // Only slot 3 is filled, yet the gem is drawn in img_gem_slot_1: places are given to the gems
    // present, not to slot numbers.
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1000000 PrivateID: 4 } equipData { lv: 1 gemSlot { index: 3 "
                "gemID: 75000 } } }");
    pushScreen<ObjListController>(objectCateID::EQUIPMENT, [](IdPair) {});
    play(0.1);
    Node& card = *navigation().topViewController()->find("card_1000000_4");
    const Rect band = card.find("img_gem_bk")->screenBox();
    const Rect gem = card.find("img_gem_slot_1")->screenBox();
    EXPECT_NEAR(band.center().x, card.find("img_equip")->screenBox().center().x, 0.5);
    EXPECT_NEAR(gem.center().x, band.center().x, 0.5);
    // The band must be shorter than two gems and a margin of 8, so it has room for one.
    EXPECT_LT(band.width, gem.width * 2 + 8);
    EXPECT_TRUE(shows("card_1000000_4/img_gem_slot_1"));
    EXPECT_FALSE(shows("card_1000000_4/img_gem_slot_3"));
}

}  // namespace
}  // namespace lantern
