/*
 * Tests the kingdom's rankings, from the sorted ladder itself to the lists a client receives for
 * players and alliances. Scores aren't written into the lists: tests change a player's power,
 * deliver battle reports by mail or tell the server of deeds, and then ask for a page to see the
 * effect. Alliance scores are expected to follow their members, also when these join or leave. The
 * kingdom tests share helpers that set power and fetch a page, while refused requests are sent as
 * raw commands so that their error code can be read.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "protocol/globalcmd/Mail.h"
#include "protocol/globalcmd/Rank.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/Courier.h"
#include "sandbox/Deeds.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/ranking/Ladder.h"
#include "tests/alliance/KingdomAllianceTest.h"

namespace lantern {
namespace {

using enum RankingListType;

// Player lists follow RL_PowerRank_PID in the enum, and `kind` is the distance from it: 0 is power
// itself, 1 the kills, and 4 the list in which a battle won counts.
constexpr RankingListType playerList(int kind) {
    return RankingListType{static_cast<int>(RL_PowerRank_PID) + kind};
}

TEST(Ladder, KeepsTheBestFirstAndTiesInIdOrderAsScoresChange) {
    sandbox::ranking::Ladder ladder;
    // Ids 3 and 1 tie at 50 and are put in that order, yet 1 is placed first because ties go by
    // id. Places count from one.
    ladder.put(3, 50);
    ladder.put(1, 50);
    ladder.put(2, 80);
    EXPECT_EQ(ladder.placeOf(2), 1);
    EXPECT_EQ(ladder.placeOf(1), 2);
    EXPECT_EQ(ladder.placeOf(3), 3);
    // Putting an id again moves it instead of adding it twice: 3 rises from 50 to 90, 2 falls from
    // 80 to 10, and the page still has three rows.
    ladder.put(3, 90);
    ladder.put(2, 10);
    const auto page = ladder.range(0, 9);
    ASSERT_EQ(page.size(), 3U);
    EXPECT_EQ(page[0].id, 3);
    EXPECT_EQ(page[1].id, 1);
    EXPECT_EQ(page[2].id, 2);
    // range counts from zero, so with three entries index 3 is already past the end and gives an
    // empty page.
    EXPECT_TRUE(ladder.range(3, 5).empty());
    // An id that isn't on the ladder has place 0, which no listed id can have.
    ladder.remove(1);
    EXPECT_EQ(ladder.placeOf(1), 0);
    EXPECT_EQ(ladder.size(), 2);
}

class KingdomRankingTest : public KingdomAlliance {
protected:
    void setPower(int pid, Amount power) {
        // The player passed in serves only to reach the world; the one whose power is set is built
        // from the pid.
        server->withPlayers([&](sandbox::Player& anyone) {
            sandbox::Player someone(anyone.world(), pid);
            sandbox::goods::set(someone, objectCateID::POWER, power);
        });
    }

    // Returns a copy, so a page fetched earlier can still be compared after the next request for
    // the same list. If no list arrived, the failure is recorded and an empty one is returned,
    // which callers check by size before reading rows.
    RankingList ask(RankingListType type, RankRange range) {
        sharedMgr<RankingMgr>().ReqRankingList(type, range);
        settle();
        const RankingList* list = sharedMgr<RankingMgr>().GetRankList(type);
        EXPECT_NE(list, nullptr);
        return list ? *list : RankingList();
    }
};

TEST_F(KingdomRankingTest, PlayersRankByPowerAsItChangesAndPagesCountFromOne) {
    const int strong = lord("Aldric");
    const int weak = lord("Corwin");
    setPower(strong, 9'000'000);
    setPower(weak, 8'000'000);
    // Both ends of the range count, so 0 to 1 asks for two rows.
    const RankingList top = ask(RL_PowerRank_PID, {0, 1});
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top.head().rankingtype(), static_cast<int>(RL_PowerRank_PID));
    EXPECT_EQ(top.at(0).id(), strong);
    sandbox::Player first(server->world(), strong);
    EXPECT_EQ(top.at(0).name(), sandbox::profile::name(first));
    EXPECT_EQ(top.at(1).ranking(), 2);
    // The player's own place is given even when it lies outside the page: here third, behind the
    // two lords.
    EXPECT_EQ(top.head().myranking(), 3);

    // Corwin overtakes with 10 million against 9, so the row at index 1 is now Aldric. His
    // ranking() is 1 although he stands second overall, because it counts within the page.
    setPower(weak, 10'000'000);
    const RankingList second = ask(RL_PowerRank_PID, {1, 1});
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.at(0).id(), strong);
    EXPECT_EQ(second.at(0).ranking(), 1);
}

TEST_F(KingdomRankingTest, AnAlliancesPowerIsItsMembersSumAsTheyGainJoinAndLeave) {
    const int leader = lord("Aldric");
    const int rival = lord("Corwin");
    const int newcomer = lord("Dunstan");
    const int aid = found(leader, "Mossguard", "MOS", true);
    const int rivalAid = found(rival, "Rookery", "ROK", true);
    // A request brings its asker up to date, power included, so the powers are set after the last one.
    const auto setPowers = [&](Amount leaders, Amount newcomers) {
        setPower(leader, leaders);
        setPower(rival, 6'000'000);
        setPower(newcomer, newcomers);
    };
    // Takes a place counted from zero and returns id, score and number of members together, so
    // that one comparison checks all three.
    const auto standing = [&](int place) {
        const RankingList list = ask(RL_PowerRank, {0, 9});
        return std::tuple(list.at(place).id(), list.at(place).score(), list.at(place).allianceheadcount());
    };
    // The newcomer's 3 million don't count yet, so the leader's 5 million stay behind the rival's
    // 6.
    setPowers(5'000'000, 3'000'000);
    EXPECT_EQ(standing(0), std::tuple(rivalAid, 6'000'000.0, 1));

    // No error means that the request was accepted, and the two members below show that applying
    // was enough to join. 5 + 3 = 8 million puts the alliance ahead of the rival.
    ASSERT_EQ(act(newcomer, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    setPowers(5'000'000, 3'000'000);
    EXPECT_EQ(standing(0), std::tuple(aid, 8'000'000.0, 2));
    // A member's loss lowers the sum at once: 5.5 million falls behind the rival's 6.
    setPowers(5'000'000, 500'000);
    EXPECT_EQ(standing(1), std::tuple(aid, 5'500'000.0, 2));

    // After the member has left, its 500,000 no longer count, and the leader's 7 million stand
    // alone.
    ASSERT_EQ(act(newcomer, CTS_ALLIANCE_QUIT), std::nullopt);
    setPowers(7'000'000, 500'000);
    EXPECT_EQ(standing(0), std::tuple(aid, 7'000'000.0, 1));
}

TEST_F(KingdomRankingTest, BattleReportsFillTheStatisticsAndTheBattleLists) {
    // The statistics are filled by the delivery of a battle report, so the test mails one instead
    // of fighting. It tells of a victory with 40 enemies dead.
    server->withPlayers([](sandbox::Player& reader) {
        tutorial::Mail report;
        report.set_messagetype(static_cast<int>(MessageType::MAIL_BATTLE_RESULT));
        report.mutable_battleresult()->set_win(true);
        report.mutable_battleresult()->set_armycate(0);
        tutorial::BattleArmyPB& enemy = *report.mutable_battleresult()->add_defarmylist();
        tutorial::SingleDataPB& dead = *enemy.add_death();
        dead.set_key(1);
        dead.set_value(40);
        reader.world().service<sandbox::Courier>().sendMail(reader, report);
    });
    const RankingList wins = ask(playerList(4), {0, 0});
    ASSERT_EQ(wins.size(), 1);
    EXPECT_EQ(wins.at(0).id(), player().id());
    EXPECT_EQ(wins.at(0).score(), 1);
    // One victory in one battle makes a ratio of 1.
    EXPECT_EQ(ask(RL_RatioRank_PID, {0, 0}).at(0).score(), 1);
    EXPECT_EQ(ask(playerList(2), {0, 0}).head().myranking(), 1);
}

TEST_F(KingdomRankingTest, EveryEnemyThatFellCountsAsKillsOnTheProfileAndTheKillsLists) {
    const int hunter = lord("Aldric");
    const int aid = found(hunter, "Mossguard", "MOS", true);
    server->withPlayers([&](sandbox::Player& anyone) {
        sandbox::Player lord(anyone.world(), hunter);
        // A boar hunt's fallen, told kind by kind as a battle tells them; trained troops are no kills.
        const std::vector<sandbox::Deed> hunt{
            {.kind = TaskClass::KILL_ARMY, .subject = 80000, .amount = 30},
            {.kind = TaskClass::KILL_ARMY, .subject = 81000, .amount = 12},
            {.kind = TaskClass::PRODUCE_ARMY, .subject = 80000, .amount = 500}};
        sandbox::tellDeeds(lord, hunt);
    });
    // 30 + 12 = 42, without the 500 troops that were trained. The second row shows that a player
    // without kills is still listed, with a score of 0.
    const RankingList kills = ask(playerList(1), {0, 1});
    ASSERT_EQ(kills.size(), 2);
    EXPECT_EQ(kills.at(0).id(), hunter);
    EXPECT_EQ(kills.at(0).score(), 42);
    EXPECT_EQ(kills.at(1).score(), 0);
    // Alliance lists are offset from RL_PowerRank in the same way as player lists, so 1 is again
    // the kills list. The hunter is the only member, so the alliance has the same 42.
    const RankingList alliances = ask(RankingListType{static_cast<int>(RL_PowerRank) + 1}, {0, 0});
    ASSERT_EQ(alliances.size(), 1);
    EXPECT_EQ(alliances.at(0).id(), aid);
    EXPECT_EQ(alliances.at(0).score(), 42);
    sandbox::Player lord(server->world(), hunter);
    EXPECT_EQ(sandbox::profile::recordOf(lord).kills(), 42);
}

TEST_F(KingdomRankingTest, ABattleCountsOnceForTheAllianceOfTheSideThatItsMembersFoughtOn) {
    const int leader = lord("Aldric");
    const int follower = lord("Corwin");
    const int aid = found(leader, "Mossguard", "MOS", true);
    ASSERT_EQ(act(follower, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    // A rally that the leader led and the follower joined: both read the report of the battle they won.
    server->withPlayers([&](sandbox::Player& anyone) {
        tutorial::Mail report;
        report.set_messagetype(static_cast<int>(MessageType::MAIL_BATTLE_RESULT));
        tutorial::BattleResultPB& battle = *report.mutable_battleresult();
        battle.set_win(true);
        battle.set_armycate(0);
        battle.mutable_atkinfo()->set_id(leader);
        battle.mutable_definfo()->set_id(player().id());
        // The same report goes to two members of one alliance. The counters below must read 1 and
        // not 2, so the battle is counted once however many members read of it.
        for (const int reader : {leader, follower}) {
            sandbox::Player fighter(anyone.world(), reader);
            anyone.world().service<sandbox::Courier>().sendMail(fighter, report);
        }
    });
    sharedMgr<AllianceExtMgr>().RequestAllianceBattleInfo(aid);
    settle();
    const tutorial::AllianceBattleInfoPB* statistics = sharedMgr<AllianceExtMgr>().GetBattleInfoList(aid);
    ASSERT_NE(statistics, nullptr);
    // The leader is named as the attacker and the report is a victory, so it counts as an attack,
    // a destroyed city and a win, and not as a loss.
    EXPECT_EQ(statistics->attack(), 1);
    EXPECT_EQ(statistics->citydestroy(), 1);
    EXPECT_EQ(statistics->battlewin(), 1);
    EXPECT_EQ(statistics->battlelost(), 0);
}

TEST_F(KingdomRankingTest, RefusesRangesThatMakeNoSenseAndCutsLongOnes) {
    const int asker = lord("Aldric");
    tutorial::RankingListPB request;
    request.set_rankingtype(static_cast<int>(RL_PowerRank_PID));
    // A negative start and a stop before the start are both refused; the pair is printed when a
    // case fails.
    for (const auto& [start, stop] : {std::pair{-1, 5}, {5, 2}}) {
        request.set_start(start);
        request.set_stop(stop);
        EXPECT_EQ(act(asker, CTS_REQUEST_RANKING_LIST, request), Err_Bad_Request) << start << " " << stop;
    }
    // The range is made valid again, so that the unknown list type is the only reason left for the
    // refusal. The long page at the end comes back with stop 199, which makes 200 rows the most
    // that one request returns.
    request.set_start(0);
    request.set_stop(9);
    request.set_rankingtype(999);
    EXPECT_EQ(act(asker, CTS_REQUEST_RANKING_LIST, request), Err_Bad_Request);

    // A page too long to send is cut, not refused.
    EXPECT_EQ(ask(RL_PowerRank_PID, {0, 100'000}).head().stop(), 199);
}

}  // namespace
}  // namespace lantern
