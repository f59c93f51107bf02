/*
 * Checks the client's queue hub and the logic built on it: which replies reach the owners of jobs,
 * how jobs are sorted and described for the player, and which notifications the phone is asked to
 * schedule. One fake owner stands behind the queue types, supplying the jobs a test has set up and
 * noting the calls it gets. Notification tests read the recorded calls to the phone, with the
 * clock set to a known moment where the delay depends on it.
 */
#include <algorithm>
#include <ctime>
#include <ranges>

#include "app/config/general/DescriptionLT.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/Device.h"
#include "protocol/globalcmd/Notity.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using enum QueueType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// Matches the start of a call and leaves the rest open. The space after the delay matters: without
// it a delay of 100 would also match 1001.
testing::Matcher<std::string> notice(const std::string& name, Amount delay) {
    return StartsWith(fmt::format("addNotice 9999 {} {} ", name, delay));
}

// Hands out the jobs a test has put in and notes the ids of updates and removals. Such calls don't
// change the jobs, so a test sees just the routing.
struct FakeOwner : QueueOwner {
    std::vector<QueueJob> queueJobs(QueueType queueType) const override {
        return jobs.contains(queueType) ? jobs.at(queueType) : std::vector<QueueJob>{};
    }
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override {
        updated.push_back(timeInfo.timeid());
    }
    void RemoveTimeQueue(int timeID) override { removed.push_back(timeID); }

    std::map<QueueType, std::vector<QueueJob>> jobs;
    std::vector<int> updated;
    std::vector<int> removed;
};

class QueueTest : public ScriptedTest {
protected:
    QueueTest() {
        // The same owner is registered for each type from 1 to MoonBayProQue, so its two lists
        // collect the calls for all of them in order of arrival.
        for (int type = 1; type <= static_cast<int>(MoonBayProQue); ++type)
            hub.addOwner(QueueType{type}, owner);
    }

    // The reference points into a vector, so it is good only until the next job of the same type
    // is added. `began` is a time of day on one fixed date, which makes start times easy to
    // compare.
    QueueJob& addJob(QueueType queueType, int timeID, Amount remaining, const std::string& began = "10:00") {
        QueueJob& job = owner.jobs[queueType].emplace_back();
        job.timeInfo = makeTimeInfo({});
        job.timeInfo->set_timeid(timeID);
        job.timeInfo->set_queuecate(static_cast<int>(queueType));
        job.timeInfo->set_remaining(remaining);
        job.timeInfo->set_begintime("2030-01-07 " + began + ":00");
        job.ObjectID = 20000;
        job.reelID = 1000017;
        job.cate = BattleQueue_Cate::BattleQueue_Battle;
        return job;
    }

    /// What the phone is asked to do by `action`, with the player's switch on.
    std::vector<std::string> phoneCallsOf(void (*action)()) {
        // Called for its effect alone: the manager has to exist before the reply with the player's
        // switch arrives.
        sharedMgr<PlayerMgr>();
        receiveText(STC_GET_PUSHDATA_BACK, "pushDataList {pushType: 2 state: true}");
        action();
        const std::deque<std::string>& calls = device().native.calls();
        // Cuts out the latest batch of calls, which begins with the withdrawal of "building". The
        // search runs backwards, and the base of a reverse iterator lies one past the element
        // found, hence the step back. The action must have made that call, since without a match
        // there is nothing to step back to.
        const auto first = std::ranges::find(calls | std::views::reverse, "removeNotices 9999 building");
        return {std::prev(first.base()), calls.end()};
    }

    FakeOwner owner;
    TimeQueueMgr& hub = sharedMgr<TimeQueueMgr>();
};

TEST_F(QueueTest, RepliesReachOnlyTheOwnersThatActOnThem) {
    // Only the first reply leads to an update. The owner gets nothing for queueCate 6, for the
    // unknown 99 or for the refused one, and just the refusal shows a tip. The wait ends in all
    // four cases.
    for (const char* reply :
         {"timeInfo {timeID: 1 queueCate: 3}", "timeInfo {timeID: 2 queueCate: 6}",
          "timeInfo {timeID: 3 queueCate: 99}", "err: 24 timeInfo {timeID: 4 queueCate: 3}"}) {
        screen.waiting = true;
        receiveText(STC_TIME_SPEED_UP_BACK, reply);
        EXPECT_FALSE(screen.waiting);
    }
    EXPECT_THAT(owner.updated, ElementsAre(1));
    EXPECT_THAT(screen.tips, SizeIs(1));

    int timeID = 0;
    // Ids follow the order of the list, so the removals 2, 3, 4 and 7 belong to army, tech, trap
    // and cure. Building, equipment and march jobs are not removed by this reply, and the refused
    // cancel of 2 adds no second removal.
    for (const QueueType type :
         {BuildingProQue, ArmyProQue, TechProQue, TrapProQue, EquipMergeProQue, MarchQue, CureProQue}) {
        addJob(type, ++timeID, 60);
        receiveText(STC_TIME_CANCEL_BACK, "timeID: " + std::to_string(timeID));
    }
    receiveText(STC_TIME_CANCEL_BACK, "timeID: 2 err: 1502");
    EXPECT_THAT(owner.removed, ElementsAre(2, 3, 4, 7));
}

TEST_F(QueueTest, FreeJobsLeadThenThoseForHelpThenTheNewest) {
    hub.setHelpCheck([](int timeID) { return timeID != 7; });
    addJob(ArmyProQue, 1, 0, "10:00");
    addJob(MarchQue, 2, 900, "10:05");
    addJob(BuildingProQue, 3, 300, "08:00");
    addJob(BuildingProQue, 4, 301, "09:00");
    addJob(BuildingProQue, 5, 0);
    addJob(OnlineQuestProQue, 6, 900);
    addJob(TechProQue, 7, 100, "10:02");
    addJob(MarchQue, 8, 900).cate = BattleQueue_Cate::BattleQueue_Err;

    // Job 3 is free at 300 seconds. Job 4 is one second too long for that but can be helped, so it
    // comes next despite its early start. The others follow from newest to oldest: 10:05, 10:02,
    // 10:00. Left out are the finished building job 5, the online quest 6 and the march 8 with the
    // error category, while the finished army job 1 stays.
    std::vector<int> order;
    for (const QueueEntry& entry : QueueLogic::GetAllTimeQueue())
        order.push_back(entry.timeInfo->timeid());
    EXPECT_THAT(order, ElementsAre(3, 4, 2, 7, 1));
    // The help check would allow job 3, but a job that is already free isn't offered for help.
    EXPECT_FALSE(QueueLogic::GetTimeQueue(BuildingProQue, 3)->isHelp);
    EXPECT_FALSE(QueueLogic::CheckQueue(ArmyProQue));
    EXPECT_TRUE(QueueLogic::CheckQueue(NoDefineQue));
}

TEST_F(QueueTest, ABuildingShowsTheLevelItWorksOn) {
    const std::string castle = lookup<DescriptionLT>().GetName(20000);
    // A building job at level 7 is described by the level it leads to, 8, while a demolition names
    // the current level.
    addJob(BuildingProQue, 1, 900).level = 7;
    QueueJob& demolition = addJob(BuildingProQue, 2, 900);
    demolition.level = 7;
    demolition.isDemolishing = true;

    EXPECT_THAT(QueueLogic::GetTimeQueue(BuildingProQue, 1)->Desc,
                ElementsAre("Building", castle + " Lv. 8"));
    EXPECT_THAT(QueueLogic::GetTimeQueue(BuildingProQue, 2)->Desc,
                ElementsAre("Demolishing", castle + " Lv. 7"));
}

TEST_F(QueueTest, NotificationsMarkJobEndsAndAreWithdrawnUnderEveryName) {
    // The type is part of the delay, so a notice can be traced to its job: 1001 is the building
    // job and 1008 the online quest. The demolition at 500 must not take the place of the building
    // notice.
    for (int type = 1; type <= static_cast<int>(MoonBayProQue); ++type)
        addJob(QueueType{type}, type, 1000 + type);
    addJob(BuildingProQue, 20, 500).isDemolishing = true;

    const auto scheduled = phoneCallsOf(QueueLogic::getPushData);
    EXPECT_THAT(scheduled, Contains(StartsWith("addNotice")).Times(12));
    EXPECT_THAT(scheduled, Contains(notice("building", 1001)));
    EXPECT_THAT(scheduled, Contains(notice("onlinetask", 1008)));

    // With no jobs left, names scheduled earlier must still be withdrawn, or the phone would go on
    // to announce jobs that no longer exist.
    owner.jobs.clear();
    const auto withdrawn = phoneCallsOf(QueueLogic::setPushData);
    EXPECT_THAT(withdrawn, Each(StartsWith("removeNotices")));
    EXPECT_THAT(withdrawn, Contains("removeNotices 9999 onlinetask"));
}

TEST_F(QueueTest, RemindersComeAtTenLocalTime) {
    constexpr Amount Day = 86400;
    // Years count from 1900 and months from 0, so this is 9 January 2030, 09:59:59. The -1 lets
    // mktime work out daylight saving, and mktime reads the fields as local time.
    std::tm justBeforeTen{
        .tm_sec = 59, .tm_min = 59, .tm_hour = 9, .tm_mday = 9, .tm_year = 130, .tm_isdst = -1};
    clock.advance(static_cast<double>(std::mktime(&justBeforeTen) - clock.seconds()));
    EXPECT_THAT(phoneCallsOf(QueueLogic::getPushData), Contains(notice("daily", 1)));

    // At ten sharp today's reminder is past, so the next one is a full day away, not zero seconds.
    clock.advance(1);
    const auto atTen = phoneCallsOf(QueueLogic::getPushData);
    EXPECT_THAT(atTen, Contains(notice("daily", Day)));
    EXPECT_THAT(atTen, Contains(notice("threeday", 3 * Day)));
}

}  // namespace
}  // namespace lantern
