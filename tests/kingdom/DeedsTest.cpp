#include <gmock/gmock.h>

#include <set>

#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/march/ArmyMgr.h"
#include "protocol/globalcmd/Alliance.h"
#include "sandbox/alliance/AllianceState.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Census.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// An established player in a kingdom of 100 lords, who watches what goes on about them.
class DeedsTest : public SandboxTest {
protected:
    void SetUp() override {
        lords = 100;
        enterGame(sandbox::Start::Established);
        began = server->world().now();
    }

    sandbox::kingdom::Census census() {
        sandbox::kingdom::Census counts;
        server->withPlayers(
            [&](sandbox::Player& player) { counts = sandbox::kingdom::census(player.world(), player.id()); });
        return counts;
    }

    /// A look every minute: the kinds of march seen under way, and when each army sent against the player
    /// set out. Each minute passes in one stride, as hours of the player's upkeep second by second would
    /// cost far more than the lords' deeds that are watched.
    void watch(std::int64_t seconds) {
        for (std::int64_t passed = 0; passed < seconds; passed += 60) {
            pass(60, 1);
            for (const auto& [kind, count] : census().marches)
                kinds.insert(kind);
            server->withPlayers([&](sandbox::Player& player) {
                const std::int64_t home = sandbox::placeOf(worldPoint(sandbox::city::point(player)));
                for (const auto& army : player.world().ledger<sandbox::Army>().at(home))
                    if (army.owner != player.id() && isHostile(army.record))
                        raids.emplace(army.id, army.record.begins() - began);
            });
        }
    }

    Amount wounded() {
        Amount count = 0;
        server->withPlayers([&](sandbox::Player& player) {
            for (const auto& [kind, soldiers] : sandbox::troops::injured(player))
                count += soldiers;
        });
        return count;
    }

    /// Allies of the player's alliance reinforce it and trade with it.
    static bool isHostile(const sandbox::Army& army) {
        return army.errand() != sandbox::ERRAND_REINFORCE && army.errand() != sandbox::ERRAND_TRADE;
    }

    std::int64_t began = 0;
    std::set<std::string> kinds;
    std::map<std::int64_t, std::int64_t> raids;
};

TEST_F(DeedsTest, LordsMarchOfEveryKindFightAndRaidThePlayerOnlyOnceThreeHoursHavePassed) {
    const auto first = census();
    EXPECT_EQ(first.lords, 100);
    EXPECT_GE(first.alliances, 20);
    // The established player starts as a member of one of them.
    EXPECT_GT(first.allianceMembers, 1);
    const Amount woundedBefore = wounded();

    watch(6 * 3600);
    EXPECT_THAT(kinds,
                testing::IsSupersetOf({"gather", "hunt", "attack", "reinforce", "scout", "trade", "home"}));
    const auto last = census();
    EXPECT_GT(last.battles, 0);
    ASSERT_FALSE(raids.empty());
    for (const auto& [army, setOut] : raids)
        EXPECT_GE(setOut, sandbox::kingdom::GraceSeconds) << "army " << army;
    EXPECT_GT(last.reports, first.reports);
    EXPECT_GT(wounded(), woundedBefore);
}

TEST_F(DeedsTest, AShieldedPlayerIsNotRaided) {
    server->withPlayers([](sandbox::Player& player) { sandbox::buffs::grant(player, 42002); });
    watch(5 * 3600);
    EXPECT_THAT(raids, testing::IsEmpty());
}

TEST_F(DeedsTest, LordsServeTheirAllianceHelpingAskingForHelpAndResourcesMarkingGoodsAndBuyingGold) {
    const std::vector<sandbox::alliance::Entry> alliances = sandbox::alliance::all(server->world());
    ASSERT_FALSE(alliances.empty());
    const int aid = static_cast<int>(alliances.front().id);
    int timeID = 0;
    server->run([&] {
        sandbox::Player me(server->world(), player().id());
        sandbox::alliance::join(server->world(), aid, me.id());
        timeID = sandbox::jobs::start(me, QueueType::CureProQue, 48 * 3600).timeID;
    });
    tutorial::AllianceRequestHelpPB asking;
    asking.set_timeid(timeID);
    asking.set_type(static_cast<int>(QueueType::CureProQue));
    EXPECT_EQ(server->act(player().id(), makeMessage(CTS_GET_ALLIANCE_REQUEST_HELP, asking)), std::nullopt);

    // The others' calls are answered and go, so they are looked for as time passes.
    sandbox::World& world = server->world();
    bool othersAsked = false;
    for (int hour = 0; hour < 12; ++hour) {
        pass(3600);
        for (const auto& open : world.ledger<sandbox::HelpCall>().ownedBy(aid))
            othersAsked = othersAsked || static_cast<int>(open.place) != player().id();
    }
    EXPECT_TRUE(othersAsked);
    const auto call = world.ledger<sandbox::HelpCall>().find(timeID);
    EXPECT_TRUE(!call || call->record.helpers_size() > 0);
    EXPECT_FALSE(world.ledger<sandbox::ResourceCall>().ownedBy(aid).empty());
    EXPECT_GT(sandbox::alliance::get(world, aid).record.marks_size(), 0);
    sandbox::Player me = player();
    EXPECT_FALSE(me.state<sandbox::AllianceGifts>().gifts().empty());
}

TEST_F(DeedsTest, ARallyOnALordIsAnsweredOnceByItsAllianceWithOneOnThePlayersAlliance) {
    sandbox::World& world = server->world();
    const std::optional<int> mine = world.allianceOf(player().id());
    ASSERT_TRUE(mine.has_value());
    // The nearest lord of another alliance, with no shield up.
    sandbox::Player me = player();
    const WorldPoint home = worldPoint(sandbox::city::point(me));
    std::optional<int> foe;
    std::int64_t nearest = 0;
    for (const auto& lord : world.ledger<sandbox::Lord>().between(sandbox::FirstLordID, 1 << 30)) {
        const auto id = static_cast<int>(lord.id);
        sandbox::Player other(world, id);
        const std::optional<int> theirs = world.allianceOf(id);
        if (!theirs || theirs == mine || sandbox::buffs::sum(other, PropertyAdditionID::WarFreeBuff) > 0.5)
            continue;
        const WorldPoint there = worldPoint(sandbox::city::point(other));
        const std::int64_t apart = std::abs(there.x - home.x) + std::abs(there.y - home.y);
        if (!foe || apart < nearest) std::tie(nearest, foe) = std::pair(apart, id);
    }
    ASSERT_TRUE(foe.has_value());
    const std::optional<int> theirs = world.allianceOf(*foe);
    sandbox::Player target(world, *foe);
    sharedMgr<ArmyMgr>().ReqAllianceDecBattle(BattleLogic::GetMaxLvHero()->id(), {{80000, 100}},
                                              worldPoint(sandbox::city::point(target)), 3600);
    settle();

    // Within the hour the lords of its alliance take their turns.
    const auto answers = [&] {
        int count = 0;
        for (const int member : world.membersOf(*mine)) {
            sandbox::Player attacked(world, member);
            const std::int64_t place = sandbox::placeOf(worldPoint(sandbox::city::point(attacked)));
            for (const auto& rally : world.ledger<sandbox::Rally>().at(place))
                count += world.allianceOf(static_cast<int>(rally.record.declarer())) == theirs;
        }
        return count;
    };
    for (int minute = 0; minute < 50 && answers() == 0; ++minute)
        pass(60);
    EXPECT_EQ(answers(), 1);
    pass(300);
    EXPECT_EQ(answers(), 1);
}

/// The mails of a kind in an account's mailbox.
std::vector<tutorial::Mail> mailsOf(sandbox::World& world, int playerID, MessageType kind) {
    sandbox::Player owner(world, playerID);
    std::vector<tutorial::Mail> found;
    for (const tutorial::Mail& mail : owner.read<sandbox::Mailbox>().mails())
        if (mail.messagetype() == static_cast<int>(kind)) found.push_back(mail);
    return found;
}

TEST_F(DeedsTest, LordsLeadRalliesThatTheirAlliesJoinAndOneComesForThePlayerWithinADay) {
    sandbox::World& world = server->world();
    sandbox::Player me = player();
    const std::int64_t myHome = sandbox::placeOf(worldPoint(sandbox::city::point(me)));
    // The rallies that lords declared, with their leaders and targets, as they were last seen.
    std::map<std::int64_t, sandbox::Ledger<sandbox::Rally>::Entry> seen;
    std::set<std::int64_t> joined;
    std::set<std::int64_t> departed;
    std::optional<sandbox::Ledger<sandbox::Rally>::Entry> onMe;
    bool inWarHall = false;
    for (std::int64_t passed = 0; passed < 24 * 3600; passed += 300) {
        pass(300, 5);
        for (const auto& rally : world.ledger<sandbox::Rally>().between(1, std::int64_t{1} << 40)) {
            if (!sandbox::isLord(rally.record.declarer())) continue;
            seen.insert_or_assign(rally.id, rally);
            if (rally.record.joined_size() > 0) joined.insert(rally.id);
            if (rally.record.departed()) departed.insert(rally.id);
            if (rally.place != myHome || rally.record.departed()) continue;
            onMe = rally;
            // The player's war hall lists it among the rallies aimed at the alliance.
            sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData();
            settle();
            for (const DeclareBattleRecord& shown : AllianceExtLogic::GetBeDeclareList())
                inWarHall = inWarHall || shown.declareID == rally.id;
        }
    }

    EXPECT_THAT(seen, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(joined, testing::Not(testing::IsEmpty()));
    // A rally among lords sets out and fights: its target's report names its leader.
    bool fought = false;
    for (const std::int64_t id : departed) {
        const sandbox::Rally& rally = seen.at(id).record;
        const tutorial::BlockDataPB there = sandbox::Atlas(world).contentOf(worldPoint(rally.target()));
        if (there.playerid() == me.id() || !sandbox::isLord(there.playerid())) continue;
        for (const tutorial::Mail& report : mailsOf(world, there.playerid(), MessageType::MAIL_BATTLE_RESULT))
            fought = fought || report.battleresult().atkinfo().id() == rally.declarer();
    }
    EXPECT_TRUE(fought);

    // One comes for the player: it is in the war hall while it gathers, it warns as it sets out, with
    // every army in it, and the battle's report names its leader.
    ASSERT_TRUE(onMe.has_value());
    EXPECT_TRUE(inWarHall);
    const int leader = onMe->record.declarer();
    int armiesWarnedOf = 0;
    for (const tutorial::Mail& warning : mailsOf(world, me.id(), MessageType::MAIL_EARLYWARN))
        if (warning.earlywarn().armydata().playerid() == leader)
            armiesWarnedOf = warning.earlywarn().armydata().armydata_size();
    EXPECT_EQ(armiesWarnedOf, 1 + seen.at(onMe->id).record.joined_size());
    bool reported = false;
    for (const tutorial::Mail& report : mailsOf(world, me.id(), MessageType::MAIL_BATTLE_RESULT))
        reported = reported || report.battleresult().atkinfo().id() == leader;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace lantern
