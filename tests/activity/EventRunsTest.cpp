/*
 * Runs the sandbox server's scored events against the client, on a clock that the test moves. A
 * test enters the game, mostly on the day of the event it needs, has deeds such as gathering,
 * healing or a quest done, and compares points, tiers, mails and rankings with what they are
 * worth. Points are read through the client's managers, so a request and a settle come before each
 * reading; mails and raw standings are read from the server's own state.
 */
#include "app/config/task/TaskLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "sandbox/activity/EventRuns.h"
#include "sandbox/alliance/AllianceState.pb.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "sandbox/ranking/Standings.pb.h"
#include "sandbox/troop/Troops.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using enum soloType;
using namespace objectCateID;
using sandbox::events::Kind;
using testing::ElementsAre;
using testing::Pair;
using testing::Property;

/// Event 11 counts gathering: 10 points for each 1,000 silver, with tiers at 300, 800 and 1,500.
constexpr int GatheringEvent = 11;
/// A soldier of the second tier.
constexpr int GreenInfantry = 81000;

class EventRunsTest : public SandboxTest {
protected:
    void enterOnGatheringDay(sandbox::Start start = sandbox::Start::New) {
        enterOnDayOf(GatheringEvent, start);
    }

    // Enters once so that there is a server to ask, then goes from run to run: each round moves
    // the clock to the present run's end and lets the server play what was due. On a match it
    // enters again, so that the client starts on the wanted day. The id must belong to a personal
    // event that comes round, as the loop has no other way out.
    void enterOnDayOf(int activityID, sandbox::Start start) {
        enterGame(start);
        for (;;) {
            const sandbox::events::Run run = sandbox::events::runAt(server->world(), Kind::Personal,
                                                                    static_cast<std::int64_t>(clock.now()));
            if (run.event->activityID == activityID) break;
            clock.advance(static_cast<double>(run.endsAt) - clock.now());
            server->drainTimeline();
        }
        enterGame(start);
    }

    // The manager answers from the list it last received, so the points are asked for anew and
    // waited for. The 1 is the first personal event.
    Amount personalPoints() {
        activities().RequestData(Solo_Player);
        settle();
        return activities().GetActivation(Solo_Player, 1);
    }

    // Tells the deed straight to the server, with no march sent, and settles so that what follows
    // from it has arrived before the test reads on.
    void gather(Amount silver) {
        server->withPlayers([&](sandbox::Player& player) {
            sandbox::tellDeed(
                player, {.kind = TaskClass::PICK_RES, .subject = objectCateID::SILVER, .amount = silver});
        });
        settle();
    }

    std::vector<int> mailTypes() {
        std::vector<int> types;
        server->withPlayers([&](sandbox::Player& player) {
            for (const tutorial::Mail& mail : player.state<sandbox::Mailbox>().mails())
                types.push_back(mail.messagetype());
        });
        return types;
    }

    static ActivityMgr& activities() { return sharedMgr<ActivityMgr>(); }
    static RankingMgr& rankings() { return sharedMgr<RankingMgr>(); }
};

TEST_F(EventRunsTest, GatheringEarnsPointsPaysATierOnceAndRanksThePlayer) {
    enterOnGatheringDay();
    // Parts of a thousand carry over from deed to deed: 29,500 gives 290 points and leaves 500,
    // 600 more makes 1,100 and brings 300, and the last 1,000 brings 310. Rounding each deed by
    // itself would end at 300. The second deed thus reaches the tier at 300, and the third must
    // not pay it again, which the single mail shows.
    gather(29'500);
    gather(600);
    gather(1'000);
    activities().RequestData(Solo_Player);
    rankings().ReqActivityRankingList(RankingListType::RL_SOLO_EVENT, RankingMgr::TopTen, GatheringEvent);
    settle();

    EXPECT_EQ(activities().GetActivation(Solo_Player, 1), 310);
    const auto tier = [](Amount points, bool claimed) {
        return testing::AllOf(Property(&tutorial::ClaimPrizePB::prizeid, points),
                              Property(&tutorial::ClaimPrizePB::isclaimed, claimed));
    };
    EXPECT_THAT(activities().GetRewardList(Solo_Player, 1),
                ElementsAre(tier(300, true), tier(800, false), tier(1500, false)));
    EXPECT_THAT(mailTypes(), ElementsAre(static_cast<int>(MessageType::MAIL_SOLO_EVENT_GOAL)));
    const RankingList* ranking = rankings().GetRankList(RankingListType::RL_SOLO_EVENT, GatheringEvent);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->head().myranking(), 1);
    EXPECT_EQ(ranking->at(0).score(), 310);
    EXPECT_EQ(ranking->head().rankingrewardinfo_size(), 10);
}

TEST_F(EventRunsTest, TheBestOfARunAreSentTheirPrizeWhenItEndsAndTheNextStartsAtNought) {
    enterOnGatheringDay();
    // Ten points stay below the first tier at 300, so the one mail found later can only be the
    // prize for the rank.
    gather(1'000);
    clock.advance(macros::ONE_DAY_SEC);
    // Lets the server close the run and send its prizes before the client enters again.
    server->drainTimeline();
    enterGame();
    activities().RequestData(Solo_Player);
    settle();

    EXPECT_THAT(mailTypes(), ElementsAre(static_cast<int>(MessageType::MAIL_SOLO_EVENT_RANK)));
    EXPECT_EQ(activities().getSoloID(RankingListType::RL_SOLO_EVENT, 1), GatheringEvent + 1);
    EXPECT_EQ(activities().GetActivation(Solo_Player, 1), 0);
}

TEST_F(EventRunsTest, AnAlliancesPointsPayItsScoringMembersAndItsMembersAreRankedAmongThemselves) {
    lords = 30;
    enterOnGatheringDay(sandbox::Start::Established);
    const int own = server->world().allianceOf(player().id()).value();
    std::optional<int> stranger;
    // Looks for a lord of another alliance; the last one found is kept, as any of them will do.
    for (const int id : server->world().playerIDs())
        if (const std::optional<int> aid = server->world().allianceOf(id); aid && *aid != own) stranger = id;
    ASSERT_TRUE(stranger);
    // The stranger's 5,000 silver is worth 50 points elsewhere. They must neither add to the 9,000
    // below nor put the stranger among the members ranked.
    server->run([&] {
        sandbox::Player lord(server->world(), *stranger);
        sandbox::tellDeed(lord,
                          {.kind = TaskClass::PICK_RES, .subject = objectCateID::SILVER, .amount = 5'000});
    });
    // The lords' purchases of gold bring gifts too.
    int giftsBefore = 0;
    server->withPlayers(
        [&](sandbox::Player& me) { giftsBefore = me.state<sandbox::AllianceGifts>().gifts_size(); });
    gather(900'000);
    activities().RequestData(Solo_Alliance);
    // The alliance's event of the same day has the personal one's id plus 10, here 21.
    rankings().ReqActivityRankingList(RankingListType::RL_AllianceMemberEvent, RankingMgr::TopTen,
                                      GatheringEvent + 10);
    settle();

    // 900 thousands at 10 points each, enough for the alliance's first tier.
    EXPECT_EQ(activities().GetActivation(Solo_Alliance, 1), 9'000);
    EXPECT_TRUE(activities().GetRewardList(Solo_Alliance, 1).at(0).isclaimed());
    const RankingList* members =
        rankings().GetRankList(RankingListType::RL_AllianceMemberEvent, GatheringEvent + 10);
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 1);
    EXPECT_EQ(members->at(0).id(), player().id());
    // A row shows the member's own picture and the alliance's head count, as the standing rankings do.
    EXPECT_EQ(members->at(0).allianceheadcount(), std::ssize(server->world().membersOf(own)));
    EXPECT_NE(members->at(0).icon(), 0);
    EXPECT_EQ(members->head().myranking(), 1);
    // The tier is paid in alliance gifts, so there must be more of them than before the deed.
    server->withPlayers([&](sandbox::Player& me) {
        EXPECT_GT(me.state<sandbox::AllianceGifts>().gifts_size(), giftsBefore);
    });
}

TEST_F(EventRunsTest, AGatheringRefusedAmongThePollsEventsLeavesTheRankingsAsTheKeptOnesLeftThem) {
    lords = 3;
    enterOnGatheringDay();
    std::vector<int> lordIDs;
    for (const int id : server->world().playerIDs())
        if (sandbox::isLord(id)) lordIDs.push_back(id);
    ASSERT_EQ(lordIDs.size(), 3U);
    const int first = lordIDs[0];
    const int second = lordIDs[1];
    const int third = lordIDs[2];
    // Each event gathers its y in silver for the lord whose id is its x; one of -1 is refused after its
    // lord and the first have gathered.
    server->onEvent<tutorial::PointPB>([&](sandbox::World& world, const tutorial::PointPB& event) {
        const auto gather = [&](int lordID, Amount silver) {
            sandbox::Player lord(world, lordID);
            sandbox::tellDeed(
                lord, {.kind = TaskClass::PICK_RES, .subject = objectCateID::SILVER, .amount = silver});
        };
        gather(event.x(), std::abs(event.y()));
        if (event.y() > 0) return;
        gather(first, 9'000);
        sandbox::require(false, Err_Bad_Request);
    });
    // Reads the server's standings, not the client's copy, and keeps their stored order, so that a
    // wrong order fails as well as a wrong score.
    const auto standings = [&] {
        std::vector<std::pair<int, std::pair<double, int>>> placed;
        for (const tutorial::RankingListPB& list :
             server->world().readShared<sandbox::EventStandings>().lists())
            if (list.rankingtype() == static_cast<int>(RankingListType::RL_SOLO_EVENT) &&
                list.extraid() == GatheringEvent)
                for (const tutorial::RankingEntryPB& entry : list.rankinglist())
                    placed.emplace_back(entry.id(), std::pair(entry.score(), entry.ranking()));
        return placed;
    };
    // All four are due one second from now, so a single poll plays them together. The first lord's
    // 1,000 makes 10 points, and the third's 5,000 and 2,000 make 70. The second's 3,000 and the
    // first's extra 9,000 belong to the refused event; were they kept, 30 and 100 points would
    // stand. The third lord's last event shows that scoring goes on after the refusal.
    server->run([&] {
        sandbox::World& world = server->world();
        for (const auto& [lordID, silver] :
             {std::pair{first, 1'000}, {third, 5'000}, {second, -3'000}, {third, 2'000}}) {
            tutorial::PointPB event;
            event.set_x(lordID);
            event.set_y(silver);
            world.schedule(world.now() + 1, event);
        }
    });

    clock.advance(1);
    server->poll();
    EXPECT_EQ(log.takeProblems().size(), 1U);
    // The refused one had put the second lord between them, then the first ahead of all.
    const auto kept = ElementsAre(Pair(third, Pair(70, 1)), Pair(first, Pair(10, 2)));
    EXPECT_THAT(standings(), kept);
    // Entering again must not bring the refused points back.
    enterOnGatheringDay();
    EXPECT_THAT(standings(), kept);
}

/// Deeds that are told by the rings below as they happen, each on the day of its event.
TEST_F(EventRunsTest, QuestsHealingAndTheFieldsScoreOnTheirDays) {
    struct Day {
        const char* deed;
        int activityID;
        std::function<Amount()> doIt;
    };
    const auto finishADailyQuest = [&] {
        const TaskItem quest = sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->TaskList.at(0);
        quest.Start();
        settle();
        pass(lookup<TaskLT>().GetQuestNeedTime(quest.ObjectID).value() + 1);
        // Taken from the list again, as the copy above was made before the quest had run.
        sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->TaskList.at(0).ReceiveReward();
        settle();
        return Amount{100};
    };
    // Ten green soldiers are worth two points each; the established city's own wounded are left alone.
    const auto healTenOfTheSecondTier = [&] {
        // The wounded are put in on the server, and settling lets the client learn of them before
        // it asks for their cure.
        server->withPlayers([](sandbox::Player& me) {
            sandbox::troops::addInjured(me, {{GreenInfantry, 10}});
        });
        settle();
        sharedMgr<BarracksMgr>().CureTroop({{GreenInfantry, 10}}, ProductionMode::PM_Instant);
        settle();
        return Amount{20};
    };
    // Silver, food, wood, stone and ore, each 1,000 gained worth 4, 1, 1, 1 and 2 points. The stores are
    // emptied first, as full ones grow no more.
    const auto workTheFieldsForAnHour = [&] {
        constexpr std::array<std::pair<int, Amount>, 5> Worth{
            {{SILVER, 4}, {FOOD, 1}, {WOOD, 1}, {STONE, 1}, {ORE, 2}}};
        for (const auto& [resourceID, worth] : Worth)
            setOwned(resourceID, 0);
        const auto stores = [&] {
            std::map<int, Amount> amounts;
            server->withPlayers([&](sandbox::Player& me) {
                // Brings the stores up to the present moment before they are counted, so that both
                // readings include what has grown by then.
                sandbox::harvest::settle(me, me.now());
                for (const auto& [resourceID, worth] : Worth)
                    amounts[resourceID] = sandbox::harvest::count(me, resourceID);
            });
            return amounts;
        };
        const std::map<int, Amount> before = stores();
        pass(macros::ONE_HOUR_SEC);
        const std::map<int, Amount> after = stores();
        Amount points = 0;
        // Whole thousands are counted for each resource apart: 2,500 silver gives 2 times 4, which
        // is 8 and not 10. A store that has shrunk counts as nothing.
        for (const auto& [resourceID, worth] : Worth)
            points += std::max<Amount>(0, after.at(resourceID) - before.at(resourceID)) / 1000 * worth;
        // An hour in which nothing grew would match a score of nought and prove nothing.
        EXPECT_GT(points, 0);
        return points;
    };
    const std::array days{
        Day{"a daily quest", 16, finishADailyQuest},
        Day{"healing", 15, healTenOfTheSecondTier},
        Day{"the fields' harvest", 17, workTheFieldsForAnHour},
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.deed);
        enterOnDayOf(day.activityID, sandbox::Start::Established);
        // The difference is compared, as an established city may have points on that day already.
        const Amount before = personalPoints();
        const Amount earned = day.doIt();
        EXPECT_EQ(personalPoints() - before, earned);
    }
}

TEST_F(EventRunsTest, RatingTheGamePaysOnceAndIsOfferedNoMore) {
    enterGame();
    activities().RequestData(Comment_Star);
    settle();
    ASSERT_TRUE(activities().GetCommentStarStatus());
    const Amount gold = sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD);

    // No settle comes between the two, so the second is made before the first is answered; the 200
    // gold must still come once.
    activities().RequestCommentStarReward();
    activities().RequestCommentStarReward();
    activities().RequestData(Comment_Star);
    settle();
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD), gold + 200);
    EXPECT_FALSE(activities().GetCommentStarStatus());
}

}  // namespace
}  // namespace lantern
