/*
 * Turns the timed jobs held by TimeQueueMgr into display entries and into batches of push notices.
 * Jobs pass through runningJobs, which drops the ended ones, then makeEntry, which adds the free
 * and help flags, the start time and the texts. The lists for one queue, for all queues and for
 * the notices are all built on that path, so a rule changed there shows up in each. Entries are
 * rebuilt on every call and not kept.
 */
#include "app/logic/queue/QueueLogic.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>

#include "app/config/TextRules.h"
#include "app/constant/macros.h"
#include "app/logic/PushLogic.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"

namespace lantern::QueueLogic {
namespace {

using enum QueueType;

// Sets flag and text together, because jobEnds goes by the flag alone. A describer that never
// calls this, such as the ones for cures and marches, yields no notice.
void notifyWith(QueueEntry& entry, std::string text) {
    entry.needPush = true;
    entry.pushDesc = std::move(text);
}

void describeBuilding(QueueEntry& entry) {
    // An upgrade is named by the level it leads to, a demolition by the level being torn down:
    // level 4 reads as 5 when upgrading and as 4 when demolishing. A demolition sends no notice.
    const int level = entry.isDemolishing ? entry.level : entry.level + 1;
    const TextArgs subject{{"level", level}, {"name", objectName(entry.ObjectID)}};
    entry.Desc = {entry.isDemolishing ? i18n("lab_queue_demolishing") : i18n("lab_queue_create"),
                  i18n("lab_queue_upgrade_desc", subject)};
    if (!entry.isDemolishing) notifyWith(entry, i18n("push_build_complete", subject));
}

void describeResearch(QueueEntry& entry) {
    const TextArgs subject{{"level", entry.level + 1}, {"name", objectName(entry.ObjectID)}};
    entry.Desc = {i18n("lab_queue_research"), i18n("lab_queue_upgrade_desc", subject)};
    notifyWith(entry, i18n("push_technology_complete", subject));
}

void describeTraining(QueueEntry& entry, std::string title, std::string_view pushKey) {
    // The last troop in the list gives its name to the whole batch. The empty test is needed
    // because back() on an empty list is undefined.
    const std::string name = entry.troopList.empty() ? "" : objectName(entry.troopList.back().key());
    const std::string batch = i18n("lab_queue_troop_desc", {{"count", entry.count}, {"name", name}});
    entry.Desc = {std::move(title), batch};
    // The notice takes the finished batch text, count included, as its name argument.
    notifyWith(entry, i18n(pushKey, {{"name", batch}}));
}

void describeCure(QueueEntry& entry) {
    entry.Desc = {i18n("lab_queue_cure"), i18n("lab_queue_cure_desc", {{"count", entry.count}})};
}

void describeCraft(QueueEntry& entry) {
    entry.Desc = {i18n("lab_queue_craft"), objectName(entry.reelID)};
    notifyWith(entry, i18n("push_craft_complete"));
}

void describeMarch(QueueEntry& entry) {
    const TextArgs place{{"k", entry.target.kingdom()}, {"x", entry.target.x()}, {"y", entry.target.y()}};
    entry.Desc = {i18n("lab_queue_battle"), i18n("lab_queue_battle_desc", place)};
}

void describeQuest(QueueEntry& entry, const std::string& kind, std::string_view pushKey) {
    entry.Desc = {i18n("lab_queue_quest"), kind};
    notifyWith(entry, i18n(pushKey, {{"task", kind}}));
}

// Must run after makeEntry has summed the count, which the training and cure texts read. With no
// default label, a queue type added later gets no texts until it has a case here.
void describe(QueueEntry& entry) {
    switch (entry.queueType) {
        case BuildingProQue: return describeBuilding(entry);
        case TechProQue: return describeResearch(entry);
        case ArmyProQue: return describeTraining(entry, i18n("lab_queue_troop"), "push_troop_complete");
        case TrapProQue:
            return describeTraining(entry, i18n("lab_queue_build_trap"), "push_traptroop_complete");
        case CureProQue: return describeCure(entry);
        case EquipMergeProQue: return describeCraft(entry);
        case MarchQue: return describeMarch(entry);
        case OnlineQuestProQue:
            return describeQuest(entry, i18n("lab_queue_quest_online"), "push_dailytask_complete");
        case DailyQuestProQue:
            return describeQuest(entry, i18n("lab_queue_quest_daily"), "push_task_complete");
        case AllianceQuestProQue:
            return describeQuest(entry, i18n("lab_queue_quest_alliance"), "push_task_complete");
        case MoonBayProQue: entry.Desc = {i18n("pray_title_pray")}; return;
        case NoDefineQue: return;
    }
}

// Rejecting jobs without time info here is what lets the sort and makeEntry use timeInfo without
// testing it.
bool isRunning(QueueType queueType, const QueueJob& job) {
    if (!job.timeInfo) return false;
    switch (queueType) {
        // A march is judged by its kind and not by its clock, so one with no time left still
        // counts.
        case MarchQue: return job.cate != BattleQueue_Cate::BattleQueue_Err;
        // These hold their queue until the server ends them, even with no time left.
        case ArmyProQue:
        case TrapProQue:
        case CureProQue:
        case EquipMergeProQue: return true;
        default: return job.timeInfo->remaining() > 0;
    }
}

std::vector<QueueJob> runningJobs(QueueType queueType) {
    std::vector<QueueJob> jobs = sharedMgr<TimeQueueMgr>().jobsOf(queueType);
    // The kind is written through the pointer into the record itself, so it outlasts this list.
    // CheckQueueIsFree and IsAllianceHelpCate read the same field.
    if (queueType == MarchQue) {
        // A march's record arrives without its kind, and the speed-up screen goes by that.
        for (const QueueJob& job : jobs)
            if (job.timeInfo) job.timeInfo->set_queuecate(static_cast<int>(MarchQue));
    }
    // Must come before the sort, whose key reads timeInfo of every job left.
    std::erase_if(jobs, [queueType](const QueueJob& job) { return !isRunning(queueType, job); });
    // Marches keep the manager's order; the other queues go by ascending time ID.
    if (queueType != MarchQue)
        std::ranges::stable_sort(jobs, {}, [](const QueueJob& job) { return job.timeInfo->timeid(); });
    return jobs;
}

QueueEntry makeEntry(QueueType queueType, const QueueJob& job) {
    QueueEntry entry{job};
    entry.queueType = queueType;
    entry.isFree = CheckQueueIsFree(*job.timeInfo);
    // Free wins over help, so an entry never has both flags.
    entry.isHelp = !entry.isFree && CheckQueueIsHelp(*job.timeInfo);
    // A record that came without its begin time is listed as the oldest.
    if (job.timeInfo->has_begintime())
        entry.beginTimestamp = convertToSecondByTimeStr(job.timeInfo->begintime()).value_or(0);
    for (const tutorial::SingleDataPB& troop : job.troopList)
        entry.count += troop.value();
    describe(entry);
    return entry;
}

// Comparing with "greater" puts true before false and later before earlier: free entries lead,
// then those that can ask for help, then the rest, and within each group a start at 200 precedes
// one at 100.
bool isListedBefore(const QueueEntry& first, const QueueEntry& second) {
    return std::tie(first.isFree, first.isHelp, first.beginTimestamp) >
           std::tie(second.isFree, second.isHelp, second.beginTimestamp);
}

// The batch is returned even when it has no notices, so its name still reaches PushLogic.
PushBatch jobEnds(QueueType queueType, std::string name) {
    PushBatch batch{std::move(name), {}};
    for (const QueueEntry& entry : GetTimeQueue(queueType))
        if (entry.needPush) batch.notices.push_back({entry.timeInfo->remaining(), entry.pushDesc});
    return batch;
}

/// Negative once the hour of the reminders has passed.
Amount secondsToReminderHourToday() {
    // At 08:30:15 local time this gives 2 hours less 30 minutes and 15 seconds, 5385; at 11:00:00
    // it gives -3600.
    constexpr int ReminderHour = 10;
    const std::time_t now = runtime().clock.seconds();
    std::tm local{};
    localtime_r(&now, &local);
    return (ReminderHour - local.tm_hour) * macros::ONE_HOUR_SEC - local.tm_min * macros::ONE_MINUTE_SEC -
           local.tm_sec;
}

// Whole days are added to today's offset: at 11:00, one day ahead gives -3600 + 86400 = 82800
// seconds, which is ten o'clock tomorrow. With daysAhead 0 the caller must first make sure that
// the hour is still to come.
PushBatch reminder(std::string name, int daysAhead, std::string text) {
    return {std::move(name),
            {{secondsToReminderHourToday() + daysAhead * macros::ONE_DAY_SEC, std::move(text)}}};
}

// The daily reminder moves to tomorrow once ten o'clock is reached, as an offset of exactly 0 is
// not above 0. The later reminders need no such test, because three days outweigh the most
// negative offset a day can give.
std::vector<PushBatch> pushBatches() {
    return {
        jobEnds(BuildingProQue, "building"),
        jobEnds(TechProQue, "Technology"),
        jobEnds(DailyQuestProQue, "dailytask"),
        jobEnds(AllianceQuestProQue, "alliancetask"),
        jobEnds(OnlineQuestProQue, "onlinetask"),
        jobEnds(ArmyProQue, "soldier"),
        jobEnds(TrapProQue, "TrapTroop"),
        jobEnds(EquipMergeProQue, "craft"),
        reminder("daily", secondsToReminderHourToday() > 0 ? 0 : 1, i18n("push_daily")),
        reminder("threeday", 3, i18n("push_streeday")),
        reminder("fiveday", 5, i18n("push_streeday")),
        reminder("sevenday", 7, i18n("push_streeday")),
    };
}

}  // namespace

std::vector<QueueEntry> GetTimeQueue(QueueType queueType) {
    std::vector<QueueEntry> entries;
    for (const QueueJob& job : runningJobs(queueType))
        entries.push_back(makeEntry(queueType, job));
    return entries;
}

// Looks among running jobs alone, so an ID whose job has ended gives nullopt just as an unknown
// one does.
std::optional<QueueEntry> GetTimeQueue(QueueType queueType, int timeID) {
    for (const QueueJob& job : runningJobs(queueType))
        if (job.timeInfo->timeid() == timeID) return makeEntry(queueType, job);
    return std::nullopt;
}

// Online quests are not gathered here, though they have a push batch. The sort is stable, so
// entries that tie on flags and start time keep the order of the queues listed below.
std::vector<QueueEntry> GetAllTimeQueue() {
    std::vector<QueueEntry> all;
    for (const QueueType queueType :
         {BuildingProQue, ArmyProQue, TechProQue, TrapProQue, EquipMergeProQue, MarchQue, CureProQue,
          DailyQuestProQue, AllianceQuestProQue, MoonBayProQue})
        std::ranges::move(GetTimeQueue(queueType), std::back_inserter(all));
    std::ranges::stable_sort(all, isListedBefore);
    return all;
}

// True means that nothing is running. A training job at zero seconds still occupies its queue
// until the server ends it.
bool CheckQueue(QueueType queueType) {
    return runningJobs(queueType).empty();
}

// Goes by the kind stored in the record, not by the queue it was found in. The bound is inclusive:
// with 300 seconds of free speed-up, a building with 300 left is already free.
bool CheckQueueIsFree(const tutorial::TimeInfoPB& timeInfo) {
    return QueueType{timeInfo.queuecate()} == BuildingProQue &&
           timeInfo.remaining() <= VipLogic::GetBuildingSpeedUpTime();
}

// The kind only makes a job eligible; the manager then decides for this particular time ID.
bool CheckQueueIsHelp(const tutorial::TimeInfoPB& timeInfo) {
    return IsAllianceHelpCate(timeInfo) && sharedMgr<TimeQueueMgr>().mayAskHelp(timeInfo.timeid());
}

bool IsAllianceHelpCate(const tutorial::TimeInfoPB& timeInfo) {
    const QueueType queueType{timeInfo.queuecate()};
    return queueType == BuildingProQue || queueType == CureProQue || queueType == TechProQue;
}

// Types without a title of their own, online quests among them, give an empty string.
std::string speedTitle(QueueType queueType) {
    switch (queueType) {
        case BuildingProQue: return i18n("speedup_build");
        case ArmyProQue: return i18n("speedup_product_troop");
        case TechProQue: return i18n("speedup_research");
        case TrapProQue: return i18n("speedup_build_trap");
        case EquipMergeProQue: return i18n("speedup_merge");
        case MarchQue: return i18n("speedup_march");
        case CureProQue: return i18n("speedup_cure");
        case DailyQuestProQue: return i18n("speedup_daily_task");
        case AllianceQuestProQue: return i18n("speedup_alliance_task");
        case MoonBayProQue: return i18n("pray_speedUp_title");
        default: return {};
    }
}

// Hands over every batch with its notices, timed from the moment of this call.
void getPushData() {
    for (const PushBatch& batch : pushBatches())
        PushLogic::addTask(batch);
}

// Hands over the same names with no notices. The full batches are built just for their names,
// which keeps both functions on one list.
void setPushData() {
    for (const PushBatch& batch : pushBatches())
        PushLogic::addTask({.name = batch.name});
}

}  // namespace lantern::QueueLogic
