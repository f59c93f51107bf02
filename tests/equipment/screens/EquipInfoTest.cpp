#include "app/controllers/equipment/EquipInfoViewController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/equipment/screens/EquipScreenTest.h"

namespace lantern {
namespace {

/// The head place of a hero who wears no helmet, with two helmets to choose from.
class EquipInfoTest : public EquipScreenTest {
protected:
    EquipInfoTest() {
        sharedMgr<EquipCardMgr>();
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    "item { objectid { ObjectID: 1100000 PrivateID: 4 } Count: 1 }");
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    "item { objectid { ObjectID: 1100000 PrivateID: 5 } Count: 1 }");
        pushScreen<EquipInfoViewController>(IdPair{1, 1}, std::nullopt, 1);
        play(0.5);
    }

    /// The card that wearing puts on.
    int wearing() { return equipRequestedBy("btn_equip").PrivateID; }
};

/// A card that comes or goes shows at once; the chosen card stays chosen while it is there.
TEST_F(EquipInfoTest, TheChosenCardStaysChosenWhileAnotherChangesAndUntilItIsGone) {
    tap("card_1100000_5/btn_card");
    receiveText(STC_USE_UPDATE_OBJECT_BACK,
                "item { objectid { ObjectID: 1100000 PrivateID: 4 } equipData { lv: 2 } }");
    play(0.1);
    EXPECT_EQ(wearing(), 5);

    pushScreen<EquipInfoViewController>(IdPair{1, 1}, std::nullopt, 1);
    play(0.5);
    tap("card_1100000_5/btn_card");
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1100000 PrivateID: 6 } Count: 1 }");
    play(0.1);
    EXPECT_TRUE(shows("card_1100000_6"));
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 1100000 PrivateID: 5 } Count: -1 }");
    play(0.1);
    EXPECT_FALSE(shows("card_1100000_5"));
    EXPECT_EQ(wearing(), 4);
}

TEST_F(EquipInfoTest, OnceTheLastCardIsGoneNothingOfItStaysWritten) {
    EXPECT_NE(textOf("lab_name"), "");
    for (const char* gone : {"item { objectid { ObjectID: 1100000 PrivateID: 4 } Count: -1 }",
                             "item { objectid { ObjectID: 1100000 PrivateID: 5 } Count: -1 }"})
        receiveText(STC_USE_OR_ADD_OBJECT_BACK, gone);
    play(0.1);
    for (const char* written : {"lab_name", "lab_level", "lab_cate"})
        EXPECT_EQ(textOf(written), "") << written;
    EXPECT_EQ(equipRequestedBy("btn_equip"), IdPair{});
}

/// The first row's chosen card wears its whole frame: the list cuts off none of it.
TEST_F(EquipInfoTest, TheFrameOfAChosenCardInTheFirstRowShowsWhole) {
    tap("card_1100000_4/btn_card");
    play(0.1);
    const Node* frame = currentScene().find<Node>("card_1100000_4")->find<Node>("chosen_frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->screenBox().top(), currentScene().find<Node>("list_cards")->screenBox().top());
    EXPECT_EQ(textOf("card_1100000_4/lab_equip_level"), "Lv.0") << "in the words of the hero screen";
    shot("equip_chosen_first_row");
}

}  // namespace
}  // namespace lantern
