/*
 * Feeds scripted server replies to the army manager and checks the armies it keeps, the orders it
 * sends, the tips it shows and the view events it raises. Time moves only through pass, which lets
 * the tests stop one second short of a limit.
 */
#include "app/constant/ErrDefine.h"
#include "tests/world/ScriptedWorld.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using namespace testing;
using enum BattleQueue_Cate;

using ArmyMgrTest = ScriptedWorld;

// The error field in text form, ready to be appended to the other fields of a reply.
const std::string refused = "err: " + std::to_string(Err_March_Full);

// Groups of one army are added up by troop: 80000 has 100 + 20 = 120 and 80001 has 50, together
// 170.
TEST_F(ArmyMgrTest, AnArmyIsCountedOverItsGroupsUntilItIsHome) {
    receiveText(STC_REQUEST_ARMYLIST_BACK, R"(armyList { armyID: 5
        troopData { troop { key: 80000 value: 100 } troop { key: 80001 value: 50 } }
        troopData { troop { key: 80000 value: 20 } } })");
    // A second list adds to what is known; army 5 must survive it.
    receiveText(STC_REQUEST_ARMYLIST_BACK, "armyList { armyID: 6 }");
    EXPECT_EQ(armies.GetArmyTroopCount(5), 170);
    EXPECT_EQ(armies.GetArmyData(5)->GetTroopList(), (Amounts{{80000, 120}, {80001, 50}}));

    receiveText(STC_BACK_CITY_ARMY, "armyID: 5");
    EXPECT_FALSE(armies.GetArmyData(5));
    EXPECT_TRUE(armies.GetArmyData(6));
}

TEST_F(ArmyMgrTest, OnlyReinforcementsAndTradeAreSpacedEachByItself) {
    const Expedition help{
        .troop = {{80000, 10}}, .targetPos = at(110), .cate = BattleQueue_Help, .playerID = Rival};
    armies.ReqToBattle(help);
    armies.ReqBusiness(at(110), Rival, {{357, 1000}});
    // One second too early: the repeated help and the repeated trade each earn a tip and send
    // nothing. Alliance help at the same moment goes out.
    pass(WholeDefine::HelpIntervalTime - 1);
    armies.ReqToBattle(help);
    armies.ReqBusiness(at(110), Rival, {{357, 1000}});
    armies.ReqToBattle({.targetPos = at(110), .cate = BattleQueue_AllianceHelp, .declareID = 4});
    EXPECT_THAT(screen.tips, SizeIs(2));
    EXPECT_THAT(sent(CTS_REQUSET_ARMY_BUSINESS), SizeIs(1));

    pass(1);
    armies.ReqToBattle(help);
    // Forgets the last sending, so the next help need not wait. The orders are then help, alliance
    // help, help, help: four.
    armies.Refresh();
    armies.ReqToBattle(help);
    const auto orders = sent(CTS_REQUEST_ARMY_EXPEDITION);
    ASSERT_THAT(orders, SizeIs(4));
    EXPECT_FALSE(orders[0].has_heroid() || orders[0].has_declareid());
    EXPECT_EQ(orders[1].declareid(), 4);
}

TEST_F(ArmyMgrTest, ARefusalShowsItsTipAndAnnouncesNothing) {
    const auto& accepted = record<event_send_army_back>(gViewEvent());
    const auto& recalled = record<event_callback_army>(gViewEvent());
    const auto& spedUp = record<event_march_speedup>(gViewEvent());
    // Set beforehand to show that a refusal also ends the waiting state.
    screen.waiting = true;
    receiveText(STC_REQUEST_ARMY_EXPEDITION_BACK, refused);
    receiveText(STC_ALLIANCE_DECLARD_BATTLE_BACK, refused);
    receiveText(STC_REQUSET_ARMY_BUSINESS_BACK, refused);
    receiveText(STC_BACK_BATTLEQUEUE_BACK, "queueID: 9 " + refused);
    receiveText(STC_SPEED_UP_BATTLEQUEUE_BACK, refused);
    EXPECT_THAT(screen.tips, SizeIs(5));
    EXPECT_FALSE(screen.waiting);

    // A reply without an error counts as accepted.
    receive(STC_REQUEST_ARMY_EXPEDITION_BACK);
    // A queueID of 0 raises no recall event, so only the pair 5 and 9 is recorded.
    receiveText(STC_BACK_BATTLEQUEUE_BACK, "armyID: 4 queueID: 0");
    receiveText(STC_BACK_BATTLEQUEUE_BACK, "armyID: 5 queueID: 9");
    receiveText(STC_SPEED_UP_BATTLEQUEUE_BACK,
                "queueID: 9 armyData { queueID: 9 timeInfo { remaining: 45 } }");
    // The timer in the recorded event keeps running: 45 - 5 = 40.
    pass(5);
    EXPECT_THAT(accepted, SizeIs(1));
    EXPECT_THAT(recalled, ElementsAre(FieldsAre(5, 9)));
    ASSERT_THAT(spedUp, SizeIs(1));
    EXPECT_EQ(spedUp[0].armyData.timeInfo->remaining(), 40);
}

}  // namespace
}  // namespace lantern
