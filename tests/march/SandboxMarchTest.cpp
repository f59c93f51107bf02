/*
 * Plays marches from end to end: orders go out through the client's managers, or straight to the
 * sandbox server, and the outcome is read from the client's map, the server's records and the
 * mails sent. Typically an order is sent, `settle` lets the replies through, the march's record
 * gives its length, and `pass` moves the time on by that much before the result is checked. The
 * fixture wraps the courier, so a test can pick out the reports of one player and kind. Recorders
 * and hooks have to be in place before the order that sets them off.
 */
#include <cmath>

#include "app/config/ItemLibClassify.h"
#include "app/config/TextRules.h"
#include "app/config/troop/TroopLT.h"
#include "app/config/world/BattleTerms.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "app/logic/mail/MailLogic.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Courier.h"
#include "sandbox/Deeds.h"
#include "sandbox/HeroFate.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/Terrain.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace testing;
using enum MapBlockCate;
using enum BattleQueue_Cate;

// A mail kept with its receiver, because one battle writes reports to several players.
struct Delivered {
    int playerID;
    tutorial::Mail mail;
};

/// An established player and the kingdom's marches, with the reports that reach each mailbox.
class SandboxMarchTest : public SandboxTest {
protected:
    SandboxMarchTest() { start(); }

    // Also serves as a restart within a test. The hook sits on the world of the server just
    // entered, so it is set again each time, while `mails` keeps what came before.
    void start() {
        enterGame(sandbox::Start::Established);
        // Each report is also kept to be looked at, on its way to the mailbox.
        auto& courier = server->world().service<sandbox::Courier>();
        // The old handler is copied into the capture before the new one takes its place, so the
        // call below reaches the mailbox and not this lambda again. The mail is recorded first,
        // since the next line moves it away.
        courier.mail = [this, mailbox = courier.mail](sandbox::Player& receiver, tutorial::Mail mail) {
            mails.push_back({receiver.id(), mail});
            mailbox(receiver, std::move(mail));
        };
    }

    static WorldMapMgr& map() { return sharedMgr<WorldMapMgr>(); }
    static ArmyMgr& armies() { return sharedMgr<ArmyMgr>(); }
    static WorldPoint home() { return WorldMapMgr::GetCurrentCityPoint().value(); }
    static IdPair hero() { return BattleLogic::GetMaxLvHero()->id(); }

    /// The nearest tile around home that the server shows as `cate` of `blockID`.
    WorldPoint nearest(MapBlockCate cate, int blockID) {
        std::optional<WorldPoint> found;
        // Asks the server's atlas, so the tile need not have reached the client's map. The search
        // walks outward in diamond rings: at distance 3 and dx 1 it tries dy 2 and -2.
        server->withPlayers([&](sandbox::Player& owner) {
            const sandbox::Atlas atlas(owner.world());
            for (int distance = 1; distance < 40 && !found; ++distance)
                for (int dx = -distance; dx <= distance && !found; ++dx)
                    for (const int dy : {distance - std::abs(dx), std::abs(dx) - distance}) {
                        const WorldPoint point{1, home().x + dx, home().y + dy};
                        const auto block = atlas.contentOf(point);
                        // The two values of dy are tried without a stop between them, so `!found`
                        // keeps the second from replacing the first.
                        if (!found && block.cate() == static_cast<int>(cate) && block.blockid() == blockID)
                            found = point;
                    }
        });
        // Throws if nothing fits within 39 tiles, so a test cannot go on without a target.
        return found.value();
    }

    // Copies the mails in the order they were sent, over the whole test so far, so a second report
    // stands at index 1 behind the first.
    std::vector<tutorial::Mail> mailsOf(int playerID, MessageType kind) const {
        std::vector<tutorial::Mail> found;
        for (const auto& [receiver, mail] : mails)
            if (receiver == playerID && mail.messagetype() == static_cast<int>(kind)) found.push_back(mail);
        return found;
    }

    /// The only march that leaves the tile in the client's map.
    MarchRecord marchFrom(WorldPoint point) {
        const auto block = map().GetPointData(point);
        EXPECT_TRUE(block);
        // An extra march fails the test but the first is still returned; with none at all, `at`
        // throws.
        EXPECT_THAT(block->GetOutArmyList(), SizeIs(1));
        return block->GetOutArmyList().at(0);
    }

    // Sends an order as the given account, past the client and its checks. Returns the server's
    // error code, or nothing when the order is accepted.
    std::optional<int> act(int playerID, const tutorial::ArmyPB& order) {
        return server->act(playerID, makeMessage(CTS_REQUEST_ARMY_EXPEDITION, order));
    }

    // The order names no hero. Tests for help or a rally change the category and add the ids they
    // need.
    tutorial::ArmyPB attackOrder(WorldPoint target, const Amounts& troops) {
        tutorial::ArmyPB order;
        *order.mutable_troop() = toPairs(troops);
        *order.mutable_targetpos() = toPointPB(target);
        order.set_cate(static_cast<int>(BattleQueue_Battle));
        return order;
    }

    Amount owned(int objectID) {
        Amount count = 0;
        server->withPlayers([&](sandbox::Player& owner) { count = sandbox::goods::count(owner, objectID); });
        return count;
    }

    // `withPlayers` hands over the sandbox's owner, so another account is opened as a second
    // Player on the same world.
    WorldPoint cityOf(int playerID) {
        WorldPoint point;
        server->withPlayers([&](sandbox::Player& owner) {
            sandbox::Player other(owner.world(), playerID);
            point = worldPoint(sandbox::city::point(other));
        });
        return point;
    }

    /// Runs `change` on another account as one transaction.
    void withAccount(int playerID, const std::function<void(sandbox::Player&)>& change) {
        server->withPlayers([&](sandbox::Player& owner) {
            sandbox::Player other(owner.world(), playerID);
            change(other);
        });
        settle();
    }

    /// An established account that shares an alliance with the player.
    int addAlly() {
        const int ally = server->addAccount("ally", sandbox::Start::Established).value();
        // Membership is written straight into the ledger for both accounts under the same alliance
        // number, so no request or approval is played out.
        join(global().playerid, 7);
        join(ally, 7);
        return ally;
    }

    void join(int playerID, int allianceID) {
        withAccount(playerID, [&](sandbox::Player& member) {
            sandbox::Membership membership;
            membership.set_alliance_id(allianceID);
            member.world().ledger<sandbox::Membership>().put({playerID, allianceID, 0, membership});
        });
    }

    std::vector<Delivered> mails;
};

TEST_F(SandboxMarchTest, TheArmyMgrsGatheringEndsAndWritesItsReport) {
    const WorldPoint field = nearest(Block_Resources, 30306);
    const Amounts troops = BattleLogic::GetMaxArmy(2000);
    const Amount foodBefore = owned(objectCateID::FOOD);
    // A reference to a list that grows as events fire, so it has to be taken before the order is
    // sent.
    const auto& accepted = record<ViewEventEnum::event_send_army_back>(gViewEvent());
    const IdPair leader = hero();
    const double marchTime = BattleLogic::GetMoveTime(leader, field, BattleQueue_Battle);
    const double load = BattleLogic::GetArmyLoadLimit(leader, troops);
    armies().ReqToBattle({.heroID = leader, .troop = troops, .targetPos = field});
    settle();
    ASSERT_THAT(accepted, SizeIs(1));

    // The client's figure for the march is the server's, to the second.
    const MarchRecord out = marchFrom(home());
    EXPECT_EQ(out.timeInfo->timeid(), out.queueID);
    EXPECT_EQ(out.target, field);
    // The forecast may have a fraction, which the server rounds up to whole seconds: 100.2 becomes
    // 101.
    EXPECT_EQ(out.timeInfo->interval(), std::ceil(marchTime));
    const auto begins = convertToSecondByTimeStr(out.timeInfo->begintime());
    const auto ends = convertToSecondByTimeStr(out.timeInfo->endtime());
    ASSERT_TRUE(begins && ends);
    EXPECT_EQ(*ends - *begins, out.timeInfo->interval());
    EXPECT_EQ(armies().GetArmyTroopCount(out.armyInfo.armyID), soldiersIn(troops));
    // One march is listed at both ends, as leaving home and as arriving at the field.
    EXPECT_THAT(map().GetPointData(field)->GetArriveArmyList(), SizeIs(1));

    pass(static_cast<double>(out.timeInfo->interval()));
    const auto gathering = map().GetPointData(field)->gatherData();
    ASSERT_TRUE(gathering);
    EXPECT_EQ(map().GetPointData(field)->playerID(), global().playerid);
    // The speed is per hour: 1000 gathered in 1800 seconds is 2000. The amount is the load rounded
    // down and capped by the 50000 in the field, so a load of 1800.7 takes 1800 and one of 60000
    // takes 50000.
    EXPECT_NEAR(gathering->gatherSpeed,
                static_cast<double>(gathering->maxGather) / gathering->timeInfo->interval() * 3600, 1e-6);
    EXPECT_EQ(gathering->maxGather, std::min<Amount>(floorToAmount(load), 50000));
    EXPECT_THAT(map().GetPointData(home())->GetOutArmyList(), IsEmpty());

    // Gathering comes first, then the way back, which takes as long as the way out. After that the
    // army is gone from the client's list.
    pass(static_cast<double>(gathering->timeInfo->interval() + out.timeInfo->interval()));
    EXPECT_FALSE(armies().GetArmyData(out.armyInfo.armyID));
    const auto reports = mailsOf(global().playerid, MessageType::MAIL_GATHER);
    ASSERT_THAT(reports, SizeIs(1));
    const Amounts haul = toAmounts(reports[0].gatherdata().resource());
    EXPECT_EQ(valueOf(haul, objectCateID::FOOD), gathering->maxGather);
    // At least this much, since the city may earn food of its own in the meantime.
    EXPECT_GE(owned(objectCateID::FOOD), foodBefore + gathering->maxGather);
    EXPECT_EQ(map().GetPointData(field)->GetLastResource().value, 50000 - gathering->maxGather);
    // The list is asked for before its new mails are counted. A gathering report counts among the
    // battle mails.
    sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::BATTLE_MAIL), 1);
}

TEST_F(SandboxMarchTest, AHuntedMonsterLosesStrengthOrDiesAndComesBackAndTheReportNamesOnlyTheFighters) {
    const WorldPoint lair = nearest(Block_Monster, 30500);
    const IdPair leader = hero();
    Amounts slain;
    // Added before the attack, as kills are told while the battle is settled. Amounts add up by
    // subject, so several deeds for one kind become one entry.
    server->world().service<sandbox::Deeds>().listeners.push_back(
        [&slain](sandbox::Player&, const sandbox::Deed& deed) {
            if (deed.kind == TaskClass::KILL_ARMY) slain[deed.subject] += deed.amount;
        });
    armies().ReqToBattle({.heroID = leader, .troop = BattleLogic::GetMaxArmy(60), .targetPos = lair});
    settle();
    const MarchRecord out = marchFrom(home());
    pass(static_cast<double>(out.timeInfo->interval()));

    const auto reports = mailsOf(global().playerid, MessageType::MAIL_BATTLE_RESULT);
    ASSERT_THAT(reports, SizeIs(1));
    const tutorial::BattleResultPB& battle = reports[0].battleresult();
    EXPECT_TRUE(battle.isnpc());
    // The value is 0 here, where the player attacks; in the lord's attack below the defender's
    // report has 1.
    EXPECT_EQ(battle.armycate(), 0);
    ASSERT_THAT(battle.atkarmylist(), SizeIs(1));
    ASSERT_THAT(battle.defarmylist(), SizeIs(1));
    EXPECT_EQ(idPair(battle.atkarmylist(0).heroid()), leader);
    EXPECT_EQ(battle.defarmylist(0).id(), 30500);
    EXPECT_EQ(idPair(battle.defarmylist(0).heroid()), IdPair{});
    EXPECT_EQ(battle.definfo().id(), 30500);
    // Kills are told kind by kind, so that events can score each tier.
    ASSERT_FALSE(slain.empty());
    for (const auto& [kind, count] : slain)
        EXPECT_EQ(ItemLibClassify::GetCateIDOID(kind), objectCateID::ARMY) << kind;
    // Each of them is a kill of the hunter's.
    EXPECT_EQ(owned(objectCateID::KILLS), soldiersIn(slain));

    const auto tile = map().GetPointData(lair);
    // The test does not fix who wins and checks whichever came about. A dead monster leaves an
    // empty tile and is back 600 seconds later; a survivor stays, with a progress below the 1 of
    // an unhurt one.
    if (battle.win()) {
        EXPECT_EQ(tile->GetBlockCate(), Block_Ldle);
        pass(600);
        map().ReqMapData(lair);
        settle();
        EXPECT_EQ(map().GetPointData(lair)->GetBlockCate(), Block_Monster);
    } else {
        EXPECT_EQ(tile->GetBlockCate(), Block_Monster);
        EXPECT_LT(tile->GetProgress(), 1);
    }
}

TEST_F(SandboxMarchTest, ALordsAttackWarnsBurnsPlundersWoundsAndListsTheLordAsAnEnemy) {
    const int lord = server->addAccount("lord", sandbox::Start::Established).value();
    const int me = global().playerid;
    Amounts defenders;
    server->withPlayers([&](sandbox::Player& owner) {
        defenders = sandbox::troops::idle(owner);
        Amounts few;
        // The change is negative and leaves at most 5 of each kind, so that the city falls: a
        // count of 200 gives -195, while 3 gives 0.
        for (auto& [kind, count] : defenders)
            few[kind] = -(count - std::min<Amount>(count, 5));
        sandbox::troops::addIdle(owner, few);
    });
    std::vector<sandbox::HeroBattle> fates;
    // Replaces the handler that settles heroes, so their fate is recorded here instead of being
    // handled as usual.
    server->world().service<sandbox::HeroFate>().settle =
        [&](sandbox::World&, const sandbox::HeroBattle& battle) { fates.push_back(battle); };
    const Amounts army{{80000, 900}, {80002, 700}};
    EXPECT_EQ(act(lord, attackOrder(home(), army)), std::nullopt);
    settle();

    ASSERT_THAT(mailsOf(me, MessageType::MAIL_EARLYWARN), SizeIs(1));
    const MarchRecord coming = map().GetPointData(home())->GetArriveArmyList().at(0);
    EXPECT_EQ(coming.armyInfo.playerID, lord);
    pass(static_cast<double>(coming.timeInfo->interval()));

    const auto mine = mailsOf(me, MessageType::MAIL_BATTLE_RESULT);
    const auto theirs = mailsOf(lord, MessageType::MAIL_BATTLE_RESULT);
    ASSERT_THAT(mine, SizeIs(1));
    ASSERT_THAT(theirs, SizeIs(1));
    EXPECT_FALSE(mine[0].battleresult().win());
    EXPECT_TRUE(theirs[0].battleresult().win());
    EXPECT_EQ(mine[0].battleresult().armycate(), 1);
    EXPECT_EQ(mine[0].battleresult().atkinfo().id(), lord);
    EXPECT_EQ(mine[0].battleresult().definfo().id(), me);
    // The lord's order named no hero, yet the battle is still handed on to be settled for the
    // heroes.
    EXPECT_EQ(idPair(mine[0].battleresult().atkinfo().heroid()), IdPair{});
    ASSERT_THAT(fates, SizeIs(1));
    EXPECT_EQ(fates[0].winnerID, lord);
    EXPECT_EQ(fates[0].loserID, me);

    const Amounts lost = toAmounts(mine[0].battleresult().resourcelist());
    EXPECT_THAT(lost, Not(IsEmpty()));
    // `soldiersIn` adds up amounts of whatever kind, here plundered resources. The bound is worked
    // out from the army as it set out, before any losses in the fight, so it is an upper limit and
    // not the exact haul.
    EXPECT_LE(soldiersIn(lost), loadOf(lookup<TroopLT>(), army, 0.5));
    const Amount wounded = soldiersIn(toAmounts(mine[0].battleresult().defarmylist(0).wounded()));
    EXPECT_GT(wounded, 0);
    server->withPlayers([&](sandbox::Player& owner) {
        EXPECT_GT(owner.state<sandbox::CityState>().burns_until(), owner.now());
    });

    sharedMgr<CollectSiteMgr>().getEnemySiteList();
    settle();
    EXPECT_THAT(sharedMgr<CollectSiteMgr>().getEnemyList(), ElementsAre(lord));
}

TEST_F(SandboxMarchTest, OrdersThatBreakARuleAreRefusedWithTheirCodes) {
    const int lord = server->addAccount("lord", sandbox::Start::Established).value();
    const WorldPoint field = nearest(Block_Resources, 30306);
    struct Refused {
        const char* name;
        tutorial::ArmyPB order;
        int code;
    };
    tutorial::ArmyPB tooMany = attackOrder(field, {{80000, 1'000'000}});
    tutorial::ArmyPB traps = attackOrder(field, {{86000, 10}});
    tutorial::ArmyPB offMap = attackOrder({1, 400, 5}, {{80000, 10}});
    tutorial::ArmyPB ownCity = attackOrder(home(), {{80000, 10}});
    // The lord shares no alliance with the player, and that is what the code names, though the
    // target tile is a field and not his city.
    tutorial::ArmyPB help = attackOrder(field, {{80000, 10}});
    help.set_cate(static_cast<int>(BattleQueue_Help));
    help.set_playerid(lord);
    // This local hides the fixture's `hero()` for the rest of the test.
    tutorial::ArmyPB hero = attackOrder(field, {{80000, 10}});
    *hero.mutable_heroid() = toMessage(IdPair{99999, 1});
    for (const auto& [name, order, code] : std::vector<Refused>{
             {"more than a march may take", tooMany, Err_March_Size},
             {"traps", traps, Err_Bad_Request},
             {"off the map", offMap, Err_March_Target},
             {"the own city", ownCity, Err_March_Target},
             {"help to no ally", help, Err_Alliance_Not_Member},
             {"an unknown hero", hero, Err_Not_Hero},
         })
        EXPECT_EQ(act(global().playerid, order), code) << name;

    // The shield comes last, after the player's own orders. In the test above, an attack on this
    // city without the buff is accepted, so the refusal here is due to the shield.
    server->withPlayers([](sandbox::Player& owner) { sandbox::buffs::grant(owner, 42000); });
    const WorldPoint myCity = home();
    EXPECT_EQ(act(lord, attackOrder(myCity, {{80000, 10}})), Err_Target_Protected);
}

TEST_F(SandboxMarchTest, NoArmyMarchesOntoWaterOrRockAndNothingIsSpent) {
    std::vector<WorldPoint> closed;
    const sandbox::Terrain& terrain = sandbox::Terrain::of(server->world());
    // Looks at the rows on one side of home, each wider than the last: row 3 runs from dx -3 to 3.
    // The count is checked between rows and not within one, so more than 12 tiles may be found.
    for (int distance = 1; distance < 60 && closed.size() < 12; ++distance)
        for (int dx = -distance; dx <= distance; ++dx)
            if (const WorldPoint point{1, home().x + dx, home().y + distance}; !terrain.isOpen(point))
                closed.push_back(point);
    ASSERT_THAT(closed, SizeIs(Ge(12U)));

    // Read from the server before and after, so a refusal that had already drawn the soldiers
    // would show.
    const auto idle = [this] {
        Amounts troops;
        server->withPlayers([&](sandbox::Player& owner) { troops = sandbox::troops::idle(owner); });
        return troops;
    };
    const Amounts before = idle();
    for (const WorldPoint point : closed)
        EXPECT_EQ(act(global().playerid, attackOrder(point, {{80000, 10}})), Err_March_Target)
            << point.x << "," << point.y;
    settle();
    EXPECT_EQ(idle(), before);
    EXPECT_THAT(map().GetArmyList(), IsEmpty());

    // The same 10 soldiers may go to an open tile, so the refusals above were due to the ground
    // and not to the troops.
    EXPECT_EQ(act(global().playerid, attackOrder(nearest(Block_Resources, 30306), {{80000, 10}})),
              std::nullopt);
}

TEST_F(SandboxMarchTest, ARecallTakesATownPortalOnTheRoadAndWritesNoBattleReport) {
    const WorldPoint lair = nearest(Block_Monster, 30500);
    const Amounts troops = BattleLogic::GetMaxArmy(100);
    armies().ReqToBattle({.heroID = hero(), .troop = troops, .targetPos = lair});
    settle();
    const MarchRecord out = marchFrom(home());
    pass(1);

    const auto& recalled = record<ViewEventEnum::event_callback_army>(gViewEvent());
    // Without the item the recall ends in a tip and no event. With one it goes through, and the
    // item is spent.
    setOwned(SpecialItem::TOWN_PORTIAL, 0);
    armies().ReqCallBackArmy(out.armyInfo.armyID);
    settle();
    EXPECT_THAT(recalled, IsEmpty());
    EXPECT_THAT(screen.tips, SizeIs(1));

    setOwned(SpecialItem::TOWN_PORTIAL, 1);
    armies().ReqCallBackArmy(out.armyInfo.armyID);
    settle();
    ASSERT_THAT(recalled, SizeIs(1));
    EXPECT_EQ(owned(SpecialItem::TOWN_PORTIAL), 0);
    const MarchRecord back = map().GetPointData(home())->GetArriveArmyList().at(0);
    EXPECT_EQ(back.cate, BattleQueue_BackCity);

    // Twice the way out is more than the army needs, having been on the road for a second. It
    // never reached the monster, so there is no report and the tile's progress is still 1.
    pass(static_cast<double>(out.timeInfo->interval()) * 2);
    EXPECT_FALSE(armies().GetArmyData(out.armyInfo.armyID));
    EXPECT_THAT(mails, IsEmpty());
    EXPECT_EQ(map().GetPointData(lair)->GetProgress(), 1);
}

TEST_F(SandboxMarchTest, AnItemSpeedsAMarchUp) {
    const WorldPoint lair = nearest(Block_Monster, 30500);
    armies().ReqToBattle({.heroID = hero(), .troop = BattleLogic::GetMaxArmy(100), .targetPos = lair});
    settle();
    const MarchRecord out = marchFrom(home());
    setOwned(47600, 1);
    const auto& spedUp = record<ViewEventEnum::event_march_speedup>(gViewEvent());
    armies().ReqSpeedUpBattleQueue(out.armyInfo.armyID, out.queueID, {.itemID = 47600});
    settle();
    ASSERT_THAT(spedUp, SizeIs(1));
    // No time has passed since the order, so the full interval is still left. The item halves it
    // and rounds up: 61 seconds become 31.
    const Amount left = out.timeInfo->interval();
    EXPECT_EQ(marchFrom(home()).timeInfo->remaining(), (left + 1) / 2);
    pass(static_cast<double>((left + 1) / 2));
    // The battle is fought at the shortened time, so the server moved the arrival itself and not
    // just the figure shown.
    EXPECT_THAT(mailsOf(global().playerid, MessageType::MAIL_BATTLE_RESULT), SizeIs(1));
}

TEST_F(SandboxMarchTest, MarchesEndAtTheirTimesAfterARestartAndTheirHaulIsCountedOnce) {
    const WorldPoint field = nearest(Block_Resources, 30306);
    const IdPair leader = hero();
    armies().ReqToBattle({.heroID = leader, .troop = BattleLogic::GetMaxArmy(2000), .targetPos = field});
    settle();
    const MarchRecord out = marchFrom(home());

    // Away while it arrives: the gathering began when it did, not when the sandbox came back.
    clock.advance(static_cast<double>(out.timeInfo->interval()) + 60);
    start();
    const auto gathering = map().GetPointData(field)->gatherData();
    ASSERT_TRUE(gathering);
    EXPECT_EQ(gathering->timeInfo->remaining(), gathering->timeInfo->interval() - 60);
    const Amount haul = gathering->maxGather;

    // `remaining` was read right after the restart, so it already lacks the 60 seconds; the way
    // home is added to it.
    clock.advance(static_cast<double>(gathering->timeInfo->remaining() + out.timeInfo->interval()));
    start();
    // The second start finds the march already done. Were the haul taken again, the field would
    // hold 50000 less twice the haul.
    start();
    EXPECT_EQ(server->world().ledger<sandbox::Army>().count(), 0);
    EXPECT_EQ(map().GetPointData(field)->GetLastResource().value, 50000 - haul);
    EXPECT_THAT(BattleLogic::GetCurCityIdleHeroList(), Contains(Property(&HeroItem::id, leader)));
}

TEST_F(SandboxMarchTest, ScoutsCostSilverAndSeeNothingBehindAShield) {
    const int lord = server->addAccount("lord", sandbox::Start::Established).value();
    const int me = global().playerid;
    const WorldPoint target = cityOf(lord);
    map().ReqMapData(target);
    settle();
    const Amount silver = owned(objectCateID::SILVER);
    const Amount price = BattleLogic::GetInvestigateSilver(target);
    const auto& scouted = record<ViewEventEnum::event_investigate_success>(gViewEvent());
    map().ReqInvestigate(target);
    settle();
    ASSERT_THAT(scouted, SizeIs(1));
    // Leaves room for up to 100 silver earned meanwhile: from 10000 with a price of 150, at most
    // 9950 may remain.
    EXPECT_LE(owned(objectCateID::SILVER), silver - price + 100);
    pass(static_cast<double>(marchFrom(home()).timeInfo->interval()));

    auto reports = mailsOf(me, MessageType::MAIL_INVESTIGATE);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_TRUE(reports[0].investigate().invdata());
    EXPECT_EQ(reports[0].investigate().invplayerid(), lord);
    EXPECT_EQ(reports[0].investigate().armydata(0).playerid(), lord);
    EXPECT_THAT(reports[0].investigate().resource(), Not(IsEmpty()));
    ASSERT_THAT(mailsOf(lord, MessageType::MAIL_INVESTIGATE_EARLYWAPEN), SizeIs(1));
    EXPECT_EQ(mailsOf(lord, MessageType::MAIL_INVESTIGATE_EARLYWAPEN)[0].investigate().playerid(), me);

    withAccount(lord, [](sandbox::Player& owner) { sandbox::buffs::grant(owner, 42000); });
    pass(60);
    // The shield does not stop the scouting itself: the march leaves and a report comes, but with
    // neither `invdata` nor any army in it.
    map().ReqInvestigate(target);
    settle();
    pass(static_cast<double>(marchFrom(home()).timeInfo->interval()));
    reports = mailsOf(me, MessageType::MAIL_INVESTIGATE);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_FALSE(reports[1].investigate().has_invdata());
    EXPECT_THAT(reports[1].investigate().armydata(), IsEmpty());
}

TEST_F(SandboxMarchTest, ARallyGathersItsAlliesLeavesOnTimeAndFightsAsOne) {
    const int ally = addAlly();
    const int foe = server->addAccount("foe", sandbox::Start::Established).value();
    const WorldPoint target = cityOf(foe);
    const Amounts own{{80000, 100}};
    armies().ReqAllianceDecBattle(hero(), own, target, 600);
    settle();
    const auto declared = map().GetPointData(home())->declareList();
    ASSERT_THAT(declared, SizeIs(1));
    const int declareID = declared[0].declareID;
    EXPECT_EQ(declared[0].timeInfo->remaining(), 600);
    EXPECT_THAT(mailsOf(ally, MessageType::MAIL_ALLIANCE_DECLARE), SizeIs(1));

    // An ally joins by marching to the caller's city with the declaration's id. The same order
    // from the foe is refused, as he is outside the alliance.
    tutorial::ArmyPB joining = attackOrder(home(), {{80000, 100}});
    joining.set_cate(static_cast<int>(BattleQueue_AllianceHelp));
    joining.set_declareid(declareID);
    EXPECT_EQ(act(ally, joining), std::nullopt);
    EXPECT_EQ(act(foe, joining), Err_Alliance_Not_Member);

    // The 600 seconds cover the ally's march as well as the wait, since both armies are in the
    // battle below. They leave home as a single march.
    pass(600);
    const auto leaving = map().GetPointData(home())->GetOutArmyList();
    ASSERT_THAT(leaving, SizeIs(1));
    EXPECT_EQ(leaving[0].cate, BattleQueue_AllianceBattle);
    // The declaration stays listed while the rally marches and goes once the battle is fought.
    EXPECT_TRUE(map().GetPointData(home())->declareList().at(0).beginBattle);
    pass(static_cast<double>(leaving[0].timeInfo->interval()));

    const auto battles = mailsOf(foe, MessageType::MAIL_BATTLE_RESULT);
    ASSERT_THAT(battles, SizeIs(1));
    EXPECT_THAT(battles[0].battleresult().atkarmylist(), SizeIs(2));
    EXPECT_THAT(mailsOf(ally, MessageType::MAIL_BATTLE_RESULT), SizeIs(1));
    EXPECT_THAT(map().GetPointData(home())->declareList(), IsEmpty());
}

TEST_F(SandboxMarchTest, ABeatenRallysMembersEachLoseTheirOwnHeroes) {
    const int me = global().playerid;
    const int ally = addAlly();
    const int foe = server->addAccount("foe", sandbox::Start::Established).value();
    std::vector<sandbox::HeroBattle> fates;
    server->world().service<sandbox::HeroFate>().settle =
        [&](sandbox::World&, const sandbox::HeroBattle& battle) { fates.push_back(battle); };
    // Both accounts were furnished alike, so their heroes have the same ids: each must be settled with its
    // own owner.
    const IdPair leading = hero();
    armies().ReqAllianceDecBattle(leading, {{80000, 5}}, cityOf(foe), 600);
    settle();
    tutorial::ArmyPB joining = attackOrder(home(), {{80000, 5}});
    joining.set_cate(static_cast<int>(BattleQueue_AllianceHelp));
    joining.set_declareid(map().GetPointData(home())->declareList().at(0).declareID);
    *joining.mutable_heroid() = toMessage(leading);
    EXPECT_EQ(act(ally, joining), std::nullopt);
    pass(600);
    pass(static_cast<double>(map().GetPointData(home())->GetOutArmyList().at(0).timeInfo->interval()));

    ASSERT_THAT(mailsOf(foe, MessageType::MAIL_BATTLE_RESULT), SizeIs(1));
    ASSERT_THAT(fates, SizeIs(2));
    // There is one settlement for each member, the caller's first, and this pairing depends on
    // that order. The losers were the attackers, so `loserDefended` is false.
    for (const auto& [fate, loser] : {std::pair(fates[0], me), std::pair(fates[1], ally)}) {
        EXPECT_EQ(fate.winnerID, foe);
        EXPECT_EQ(fate.loserID, loser);
        EXPECT_FALSE(fate.loserDefended);
        EXPECT_THAT(fate.loserHeroes, ElementsAre(leading));
    }
}

TEST_F(SandboxMarchTest, ACancelledRallySendsEveryoneHome) {
    const int ally = addAlly();
    const int foe = server->addAccount("foe", sandbox::Start::Established).value();
    armies().ReqAllianceDecBattle(hero(), {{80000, 100}}, cityOf(foe), 600);
    settle();
    const int declareID = map().GetPointData(home())->declareList().at(0).declareID;
    tutorial::ArmyPB joining = attackOrder(home(), {{80000, 100}});
    joining.set_cate(static_cast<int>(BattleQueue_AllianceHelp));
    joining.set_declareid(declareID);
    EXPECT_EQ(act(ally, joining), std::nullopt);

    // The ally's army has only just been sent, so the cancellation has to turn back a march as
    // well as free the caller's own soldiers.
    map().ReqCancelAllDecBattle(declareID);
    settle();
    EXPECT_THAT(map().GetPointData(home())->declareList(), IsEmpty());
    EXPECT_THAT(mailsOf(ally, MessageType::MAIL_CANCEL_ALLIANCE_DECLARE), SizeIs(1));
    // An hour is enough for both armies to be back. The empty ledger shows that neither was left
    // on the road or waiting in the city.
    pass(3600);
    EXPECT_EQ(server->world().ledger<sandbox::Army>().count(), 0);
    EXPECT_THAT(mailsOf(foe, MessageType::MAIL_BATTLE_RESULT), IsEmpty());
}

TEST_F(SandboxMarchTest, ARallyThatEndsLeavesTheWarHallOfItsAlliance) {
    addAlly();
    const int foe = server->addAccount("foe", sandbox::Start::Established).value();
    // Reads the client's list without asking the server. `declare` asks for it, but the checks for
    // 0 do not, so the entry has to go without a new request for the list.
    const auto rallies = [] { return sharedMgr<AllianceExtMgr>().declareList().size(); };
    const auto declare = [&] {
        armies().ReqAllianceDecBattle(hero(), {{80000, 100}}, cityOf(foe), 600);
        settle();
        sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData();
        settle();
        EXPECT_EQ(rallies(), 1u);
        return map().GetPointData(home())->declareList().at(0).declareID;
    };

    map().ReqCancelAllDecBattle(declare());
    settle();
    EXPECT_EQ(rallies(), 0u) << "cancelled";

    declare();
    pass(600);
    pass(static_cast<double>(marchFrom(home()).timeInfo->interval()));
    EXPECT_EQ(rallies(), 0u) << "fought";
}

TEST_F(SandboxMarchTest, AlliesReinforceAnEmbassyThatFightsBesideTheCityAndTradeGoodsToIt) {
    const int me = global().playerid;
    const int ally = addAlly();
    const int lord = server->addAccount("lord", sandbox::Start::Established).value();
    tutorial::ArmyPB help = attackOrder(home(), {{80001, 300}});
    help.set_cate(static_cast<int>(BattleQueue_Help));
    help.set_playerid(me);
    EXPECT_EQ(act(ally, help), std::nullopt);
    settle();
    ASSERT_THAT(mailsOf(me, MessageType::MAIL_ALLIANCE_HELP), SizeIs(1));
    const MarchRecord coming = map().GetPointData(home())->GetArriveArmyList().at(0);
    EXPECT_EQ(coming.cate, BattleQueue_Help);
    // The helpers on the road count in their own city's strength; once arrived, they eat at the host's.
    sandbox::Player helper(server->world(), ally);
    EXPECT_EQ(sandbox::troops::fit(helper)[80001], sandbox::troops::idle(helper)[80001] + 300);
    Amount hostsUpkeep = 0;
    server->withPlayers([&](sandbox::Player& host) { hostsUpkeep = sandbox::troops::upkeep(host); });
    pass(static_cast<double>(coming.timeInfo->interval()));
    server->withPlayers(
        [&](sandbox::Player& host) { EXPECT_GT(sandbox::troops::upkeep(host), hostsUpkeep); });

    // Trade uses the same message type as an army, with goods in place of troops, but goes out
    // under a request of its own.
    tutorial::ArmyPB cargo;
    *cargo.mutable_targetpos() = toPointPB(home());
    cargo.set_cate(static_cast<int>(BattleQueue_Business));
    cargo.set_playerid(me);
    *cargo.mutable_resource() = toPairs({{objectCateID::STONE, 5000}});
    EXPECT_EQ(server->act(ally, makeMessage(CTS_REQUSET_ARMY_BUSINESS, cargo)), std::nullopt);
    settle();
    // Counted after the goods have set out and before they arrive, so that the 5000 below come
    // from the delivery. More is allowed, since the city may earn stone meanwhile.
    const Amount stone = owned(objectCateID::STONE);
    const MarchRecord trade = map().GetPointData(home())->GetArriveArmyList().at(0);
    EXPECT_EQ(trade.cate, BattleQueue_Business);
    pass(static_cast<double>(trade.timeInfo->remaining()));
    EXPECT_GE(owned(objectCateID::STONE), stone + 5000);

    EXPECT_EQ(act(lord, attackOrder(home(), {{80000, 500}})), std::nullopt);
    settle();
    // The trade has arrived by now, so the lord's army is the first in the list.
    pass(static_cast<double>(map().GetPointData(home())->GetArriveArmyList().at(0).timeInfo->remaining()));
    const auto mine = mailsOf(me, MessageType::MAIL_BATTLE_RESULT);
    ASSERT_THAT(mine, SizeIs(1));
    // The city's own army and the helpers are listed apart, and the ally gets a report too, though
    // the attack was on the player.
    ASSERT_THAT(mine[0].battleresult().defarmylist(), SizeIs(2));
    EXPECT_THAT(mailsOf(ally, MessageType::MAIL_BATTLE_RESULT), SizeIs(1));
}

TEST_F(SandboxMarchTest, ScoutingNeedsItsResearchAndItsSilver) {
    const int novice = server->addAccount("novice", sandbox::Start::New).value();
    const int lord = server->addAccount("lord", sandbox::Start::Established).value();
    tutorial::InvestigatePB scouting;
    *scouting.mutable_point() = toPointPB(cityOf(lord));
    // Sent straight to the server, so it is the server's own check that refuses the new account.
    EXPECT_EQ(server->act(novice, makeMessage(CTS_INVESTIGATE_POINT, scouting)), Err_COND_NOT_ENOUGH);
    setOwned(objectCateID::SILVER, 0);
    EXPECT_EQ(server->act(global().playerid, makeMessage(CTS_INVESTIGATE_POINT, scouting)), Err_Not_Enough);
    *scouting.mutable_point() = toPointPB(nearest(Block_Monster, 30500));
    // The silver is still 0, yet the target is what the code names, so the tile is checked before
    // the price.
    EXPECT_EQ(server->act(global().playerid, makeMessage(CTS_INVESTIGATE_POINT, scouting)), Err_March_Target);
}

}  // namespace
}  // namespace lantern
