/*
 * Covers how the client keeps ranking replies and how the sandbox server answers for them. The
 * first test scripts the replies and reads the manager's cache and its events, while the second
 * sends real requests and waits for the server's answer. In both, a list is looked up by its type
 * and an extra ID, and a missing extra ID counts as 0.
 */
#include "app/models/ranking/RankingMgr.h"

#include "protocol/globalcmd/Rank.h"
#include "sandbox/ranking/Standings.pb.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::FieldsAre;
using enum RankingListType;

using RankingMgrTest = ScriptedTest;

TEST_F(RankingMgrTest, TheLastGoodReplyIsKeptPerListAndPerEvent) {
    RankingMgr& rankings = sharedMgr<RankingMgr>();
    const auto& events = record<RankingEvent>(rankings);
    rankings.ReqRankingList(RL_PowerRank);
    EXPECT_EQ(sent(CTS_REQUEST_RANKING_LIST).at(0).ShortDebugString(), "rankingType: 10 start: 0 stop: 149");

    receiveText(STC_REQUEST_RANKING_LIST_BACK, "rankingType: 1 extraID: 5 myRanking: 50");
    receiveText(STC_REQUEST_RANKING_LIST_BACK, "rankingType: 1 myRanking: 2");
    EXPECT_THAT(events.back(), FieldsAre(RL_ALLIANCE_EVENT, false));
    // An error reply raises the event with true but leaves the stored list alone, so extra ID 5
    // still gives place 50 below.
    receiveText(STC_REQUEST_RANKING_LIST_BACK, "rankingType: 1 extraID: 5 err: 1");
    EXPECT_THAT(events.back(), FieldsAre(RL_ALLIANCE_EVENT, true));

    EXPECT_EQ(rankings.GetRankList(RL_ALLIANCE_EVENT)->head().myranking(), 2);
    EXPECT_EQ(rankings.GetRankList(RL_ALLIANCE_EVENT, 0)->head().myranking(), 2);
    EXPECT_EQ(rankings.GetRankList(RL_ALLIANCE_EVENT, 5)->head().myranking(), 50);
    // Type and extra ID both have to match. Otherwise the result is null, not an empty list.
    EXPECT_EQ(rankings.GetRankList(RL_ALLIANCE_EVENT, 6), nullptr);
    EXPECT_EQ(rankings.GetRankList(RL_SOLO_EVENT, 5), nullptr);
}

using RankingSandboxTest = SandboxTest;

TEST_F(RankingSandboxTest, AnEventListIsServedByRangeWithTheOwnPlace) {
    enterGame();
    server->withPlayers([](sandbox::Player& reader) {
        tutorial::RankingListPB& list = *reader.world().shared<sandbox::EventStandings>().add_lists();
        list.set_extraid(5);
        for (const int id : {21, 22, 23, reader.id()}) {
            tutorial::RankingEntryPB& entry = *list.add_rankinglist();
            entry.set_id(id);
            entry.set_ranking(list.rankinglist_size());
        }
    });

    RankingMgr& rankings = sharedMgr<RankingMgr>();
    // The range counts from 0 and includes both ends: {1, 2} out of 21, 22, 23 and the reader
    // gives 22 and 23. The reader's own place, 4, arrives although it lies outside the range.
    rankings.ReqActivityRankingList(RL_SOLO_EVENT, {1, 2}, 5);
    rankings.ReqRankingList(RL_ALLIANCE_EVENT, RankingMgr::TopTen);
    settle();
    const RankingList& solo = *rankings.GetRankList(RL_SOLO_EVENT, 5);
    ASSERT_EQ(solo.size(), 2);
    EXPECT_EQ(solo.at(0).id(), 22);
    EXPECT_EQ(solo.head().myranking(), 4);
    // A list without standings is still answered, so the pointer is set and the count is 0.
    EXPECT_EQ(rankings.GetRankList(RL_ALLIANCE_EVENT)->head().count(), 0);
}

}  // namespace
}  // namespace lantern
