/*
 * Checks the client's march rules: travel time and scouting price, how an army is filled, and
 * which rule refuses a march. Each test builds the client's state from server messages in text
 * form, through the fixture's helpers, and then calls the rule functions directly. State must be
 * sent before a rule is asked about it, and a buff set with `holdBuff` stays in force for the
 * later lines of its test.
 */
#include "app/logic/march/BattleLogic.h"

#include "app/constant/PropertyAdditionID.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/globalcmd/Notity.h"
#include "protocol/globalcmd/Troop.h"
#include "tests/world/ScriptedWorld.h"

namespace lantern {
namespace {

using namespace BattleLogic;
using namespace PropertyAdditionID;
using enum BattleQueue_Cate;
using enum MapBlockCate;

class BattleLogicTest : public ScriptedWorld {
protected:
    // The manager is fetched first so that it is there when the text arrives. A later call
    // replaces the counts, which the full army test uses to end with none.
    void holdTroops(int siege, int swordsmen) {
        sharedMgr<BarracksMgr>();
        receiveText(STC_UPDATE_TROOP_CENTER,
                    ownCity + fmt::format("troopData {{ state: 1 troop {{ key: 80003 value: {} }} "
                                          "troop {{ key: 81000 value: {} }} }}",
                                          siege, swordsmen));
    }

    // All heroes share object id 10001, so `instance` tells them apart. The message carries no
    // post, so that is written straight into the city's list.
    void addHero(int instance, int lv, HeroState state, City_Position post) {
        sharedMgr<HeroMgr>();
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    fmt::format("item {{ objectid {{ ObjectID: 10001 PrivateID: {} }} itemCate: {} Count: 1 "
                                "heroData {{ baseProperty {{ lv: {} state: {} }} }} }}",
                                instance, objectCateID::HERO, lv, static_cast<int>(state)));
        city().positionList()[post].push_back({10001, instance});
    }

    void addCity(int x, int playerID, int allianceID, int warFree = 0) {
        const std::string owner =
            fmt::format("playerID: {} cityID {{ ObjectID: 30000 PrivateID: 1 }}", playerID);
        pushTiles(tile(x, Block_City, owner));
        receiveText(STC_NOTITY_PLAYERDATA,
                    fmt::format("listData {{ playerID: {} aid: {} }}", playerID, allianceID));
        receiveText(STC_NOTITY_CITYDATA, fmt::format("listData {{ {} warFree: {} }}", owner, warFree));
    }

    void joinAlliance(int allianceID) {
        sharedMgr<AllianceBaseMgr>().GetPlayerInfo();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK,
                    fmt::format("playerInfo {{ pid: {} aid: {} }}", Me, allianceID));
    }
};

TEST_F(BattleLogicTest, TimesAndPricesFollowTheDistanceAlongBothAxes) {
    constexpr WorldPoint target{3, 110, 95};
    // The figures fit 12 seconds a tile for both: 15 tiles take the trade 180, and the buff cuts
    // the army's time to 180 / 1.5 = 120.
    holdBuff(MarchSpeed, 0.5);
    EXPECT_EQ(GetDistance(Home, target), 15);
    EXPECT_DOUBLE_EQ(GetMoveTime(std::nullopt, target, BattleQueue_Battle), 120);
    EXPECT_DOUBLE_EQ(GetMoveTime(std::nullopt, target, BattleQueue_Business), 180);
    EXPECT_DOUBLE_EQ(GetMoveTime(std::nullopt, Home, BattleQueue_Battle), 1);
    EXPECT_EQ(GetInvestigateSilver(target), 150);

    EXPECT_TRUE(CheckMoveTime(at(700), BattleQueue_Business));
    EXPECT_FALSE(CheckMoveTime(at(701), BattleQueue_Business));
}

TEST_F(BattleLogicTest, AMarchIsFilledWithTheHighestKindsFirst) {
    holdTroops(100, 200);
    // 250.9 counts as 250: all 200 of kind 81000 go first, then 50 of 80003.
    EXPECT_EQ(GetMaxArmy(250.9), (Amounts{{81000, 200}, {80003, 50}}));
    EXPECT_EQ(GetMaxArmy(1000), (Amounts{{81000, 200}, {80003, 100}}));
    EXPECT_EQ(GetCutCityIdleTroop(), GetMaxArmy(1000));
}

TEST_F(BattleLogicTest, TheFullArmyHasTheHighestIdleCommanderAndTheSmallerLimit) {
    arrive(atHome + building(Build_Cate::Build_Castle, 1, 2));
    holdTroops(9000, 200);
    addHero(1, 30, HeroState::InMarch, City_Position::Commander);
    addHero(2, 20, HeroState::Idle, City_Position::Aediles);
    // The first hero is on the march and the second holds another post, so nobody can lead.
    EXPECT_FALSE(GetMaxArmyList(nullptr));

    addHero(3, 5, HeroState::Idle, City_Position::Commander);
    addHero(4, 9, HeroState::Idle, City_Position::Commander);
    holdBuff(TroopLoad, 0.5);
    const FullArmy small = GetMaxArmyList(nullptr, 300).value();
    EXPECT_EQ(small.hero->lv(), 9);
    EXPECT_EQ(small.soldiers, 300);
    EXPECT_DOUBLE_EQ(small.load, (200 * 9 + 100 * 9) * 1.5);
    // The limit lies below both the 8000 asked for and the 9200 at hand; the buff then lifts it to
    // 5000 * 1.25 = 6250.
    EXPECT_EQ(GetMaxArmyList(nullptr, 8000).value().soldiers, 5000);
    holdBuff(MarchAmountAdd, 0.25);
    EXPECT_EQ(GetMaxArmyList(nullptr).value().soldiers, 6250);

    holdTroops(0, 0);
    EXPECT_FALSE(GetMaxArmyList(nullptr));
}

TEST_F(BattleLogicTest, TheFirstRuleThatAMarchBreaksIsTheOneNamed) {
    enum Column { Ally = 101, Shielded, Enemy, Monster, Field, TakenField, Unknown, Far = 800 };
    joinAlliance(5);
    addCity(Ally, 21, 5, 1);
    addCity(Shielded, 22, 6, 1);
    addCity(Enemy, 23, 6);
    pushTiles(tile(Monster, Block_Monster) + tile(Field, Block_Resources) +
              tile(TakenField, Block_Resources, "playerID: 23"));
    holdBuff(WarFreeBuff, 1);

    // Several tiles break more than one rule, which shows the order of the checks. The ally's city
    // and the player are both shielded, yet a rally there names the alliance. At the shielded
    // stranger's city the target's shield is named before the player's own.
    const std::tuple<int, BattleQueue_Cate, const char*> cases[] = {
        {Far, BattleQueue_Battle, "tip_max_move_time"},
        {Far, BattleQueue_AllianceBattle, "tip_my_protection"},
        {Ally, BattleQueue_AllianceBattle, "tip_atk_same_alliance"},
        {Ally, BattleQueue_AllianceHelp, "tip_my_protection"},
        {Ally, BattleQueue_Help, nullptr},
        {Shielded, BattleQueue_Battle, "tip_other_protection"},
        {Enemy, BattleQueue_Battle, "tip_my_protection"},
        {Monster, BattleQueue_Battle, nullptr},
        {Field, BattleQueue_Battle, nullptr},
        {TakenField, BattleQueue_Battle, "tip_my_protection"},
        {Unknown, BattleQueue_Battle, "tip_my_protection"},
    };
    for (const auto& [x, cate, refusal] : cases) {
        const BattleCheck check = CheckCanBattle(at(x), cate);
        EXPECT_EQ(check.allowed, !refusal) << x;
        EXPECT_EQ(check.message, refusal ? i18n(refusal) : "") << x;
    }

    // A value of 0.5 no longer shields the player as 1 did.
    holdBuff(WarFreeBuff, 0.5);
    EXPECT_TRUE(CheckCanBattle(at(Enemy), BattleQueue_Battle).allowed);
    for (const int x : {Ally, Enemy, Monster, Field, Unknown})
        EXPECT_EQ(CheckDeclareAlliance(at(x)), x == Enemy || x == Monster) << x;
}

}  // namespace
}  // namespace lantern
