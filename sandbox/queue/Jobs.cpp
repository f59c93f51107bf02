/*
 * Runs the timed jobs of a player, kept as saved entries with a begin and an end. What a job means
 * is left to its kind, defined per queue type, whose callbacks run when it ends, is shortened or
 * is cancelled. `catchUp` is where jobs end: it works through the due ones by end time, and the
 * ways to shorten a job only move its end and then rely on it. Settlers are told of each moment
 * reached before the job that ends there takes effect. Callers get copies, so a `Job` in hand does
 * not follow later changes.
 */
#include "sandbox/queue/Jobs.h"

#include <algorithm>
#include <map>

#include "app/config/TextRules.h"
#include "app/config/item/ObjectLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "sandbox/player/Vip.h"
#include "sandbox/queue/JobsState.pb.h"

namespace lantern::sandbox::jobs {
namespace {

struct Hooks {
    std::map<QueueType, Kind> kinds;
    std::vector<std::function<void(Player&, std::int64_t)>> settlers;
    std::vector<std::function<void(Player&, const Job&)>> gone;
};

const Kind& kindOf(Player& player, const Job& job) {
    // A queue type that was never defined gets an empty kind here, so its jobs end without a
    // callback and cannot be cancelled.
    return player.world().service<Hooks>().kinds[job.queueType];
}

auto& savedJobs(Player& player) {
    return *player.state<JobsState>().mutable_jobs();
}

const auto& jobsAsSaved(Player& player) {
    return player.read<JobsState>().jobs();
}

// The iterator leads into the saved list and must not be used after a job is added or dropped.
auto locate(Player& player, int timeID) {
    auto& all = savedJobs(player);
    const auto found = std::ranges::find(all, timeID, &SavedJob::timeid);
    require(found != all.end(), Err_Queue_Not_Found);
    return found;
}

Job load(const SavedJob& saved) {
    Job job;
    job.subject = {saved.objectid(), saved.privateid()};
    job.goods.insert(saved.goods().begin(), saved.goods().end());
    job.paid.insert(saved.paid().begin(), saved.paid().end());
    job.timeID = saved.timeid();
    job.queueType = QueueType{saved.queuetype()};
    job.beginTime = saved.begintime();
    job.endTime = saved.endtime();
    job.interval = saved.interval();
    return job;
}

// The counter belongs to the world, not the player, so two players' jobs do not share an id.
int nextTimeID(World& world) {
    JobCounter& counter = world.shared<JobCounter>();
    counter.set_lasttimeid(counter.lasttimeid() + 1);
    return counter.lasttimeid();
}

/// Never moves the end into the past, where it would overtake what has already been settled.
Job bringForward(Player& player, int timeID, Amount seconds) {
    SavedJob& saved = *locate(player, timeID);
    // The clamp keeps the cut between 0 and what remains. At 1000, with the end at 1300, a cut of
    // 500 becomes 300 and the end 1000; a job that is overdue stays where it is.
    saved.set_endtime(saved.endtime() - std::clamp<Amount>(seconds, 0, remaining(player, load(saved))));
    player.world().wake(player.id(), saved.endtime());
    return load(saved);
}

std::optional<Job> firstDue(Player& player) {
    const auto& all = jobsAsSaved(player);
    // Of jobs that end at the same moment, the one that stands first in the list is taken. An end
    // equal to now is already due.
    const auto first = std::ranges::min_element(all, {}, &SavedJob::endtime);
    if (first == all.end() || first->endtime() > player.now()) return std::nullopt;
    return load(*first);
}

void settleUpTo(Player& player, std::int64_t moment) {
    for (const auto& settle : player.world().service<Hooks>().settlers)
        settle(player, moment);
}

void tellGone(Player& player, const Job& job) {
    for (const auto& hook : player.world().service<Hooks>().gone)
        hook(player, job);
}

/// Marches have speed-ups of their own; buffs and the online gift have none.
bool takesSpeedUps(QueueType queueType) {
    using enum QueueType;
    return queueType != NoDefineQue && queueType != MarchQue && queueType != OnlineQuestProQue;
}

}  // namespace

void define(World& world, QueueType queueType, Kind kind) {
    // Defining a queue type again replaces its earlier kind.
    world.service<Hooks>().kinds[queueType] = std::move(kind);
}

void onTimeReached(World& world, std::function<void(Player&, std::int64_t)> settle) {
    world.service<Hooks>().settlers.push_back(std::move(settle));
}

void onGone(World& world, std::function<void(Player&, const Job&)> hook) {
    world.service<Hooks>().gone.push_back(std::move(hook));
}

Job start(Player& player, QueueType queueType, Amount seconds, const JobOrder& order) {
    return startAt(player, player.now(), queueType, seconds, order);
}

// With a `moment` in the past the new job can be due at once. If a callback of `catchUp` starts
// it, the same run still ends it, because the loop looks for the first due job anew each time.
Job startAt(Player& player, std::int64_t moment, QueueType queueType, Amount seconds, const JobOrder& order) {
    SavedJob& saved = *savedJobs(player).Add();
    saved.set_timeid(nextTimeID(player.world()));
    saved.set_queuetype(static_cast<int>(queueType));
    saved.set_begintime(moment);
    saved.set_endtime(moment + seconds);
    // The interval keeps the full length even when the end is later brought forward.
    saved.set_interval(seconds);
    saved.set_objectid(order.subject.ObjectID);
    saved.set_privateid(order.subject.PrivateID);
    saved.mutable_goods()->insert(order.goods.begin(), order.goods.end());
    saved.mutable_paid()->insert(order.paid.begin(), order.paid.end());
    player.world().wake(player.id(), saved.endtime());
    return load(saved);
}

std::optional<Job> find(Player& player, int timeID) {
    for (const SavedJob& saved : jobsAsSaved(player))
        if (saved.timeid() == timeID) return load(saved);
    return std::nullopt;
}

std::optional<Job> find(Player& player, QueueType queueType, IdPair subject) {
    for (const Job& job : running(player, queueType))
        if (job.subject == subject) return job;
    return std::nullopt;
}

std::vector<Job> running(Player& player, QueueType queueType) {
    std::vector<Job> found;
    for (const SavedJob& saved : jobsAsSaved(player))
        if (QueueType{saved.queuetype()} == queueType) found.push_back(load(saved));
    return found;
}

Amount remaining(const Player& player, const Job& job) {
    return std::max<Amount>(job.endTime - player.now(), 0);
}

tutorial::TimeInfoPB timeInfo(const Player& player, const Job& job) {
    tutorial::TimeInfoPB info;
    info.set_timeid(job.timeID);
    info.set_queuecate(static_cast<int>(job.queueType));
    info.set_remaining(remaining(player, job));
    info.set_interval(job.interval);
    info.set_begintime(dateTimeText(job.beginTime));
    info.set_endtime(dateTimeText(job.endTime));
    return info;
}

void shorten(Player& player, int timeID, Amount seconds) {
    const Job job = bringForward(player, timeID, seconds);
    // A job with nothing left ends through `catchUp`, which runs `onEnd`; `onShorten` is for jobs
    // that go on.
    if (remaining(player, job) == 0) return catchUp(player);
    if (const auto& onShorten = kindOf(player, job).onShorten) onShorten(player, job);
}

void finish(Player& player, int timeID) {
    shorten(player, timeID, remaining(player, load(*locate(player, timeID))));
}

void finishFree(Player& player, int timeID) {
    const Amount left = remaining(player, load(*locate(player, timeID)));
    // The right is 0 for a player without it, so then only a job with no time left passes. With a
    // right of 300, a job with 300 seconds left passes and one with 301 does not.
    require(left <= vip::right(player, Vip_cate::BuildingSpeedUp), Err_Not_Finished);
    finish(player, timeID);
}

// Takes no items itself: the caller must have taken them before.
void speedUp(Player& player, int timeID, int itemID, int count) {
    require(count > 0, Err_Bad_Request);
    const std::optional<Amount> secondsEach = player.lookup<ObjectLT>().speedUpSeconds(itemID);
    require(secondsEach && takesSpeedUps(QueueType{locate(player, timeID)->queuetype()}), Err_NOT_USE);

    tutorial::SpeedUpPB reply;
    // The reply is built and pushed before `catchUp`, which drops the job if no time is left, so
    // the client hears of the speed-up before anything the job's end sends.
    reply.set_err(Err_None);
    *reply.mutable_timeinfo() =
        timeInfo(player, bringForward(player, timeID, checkedProduct(*secondsEach, count)));
    player.push(STC_TIME_SPEED_UP_BACK, reply);
    catchUp(player);
}

void cancel(Player& player, int timeID) {
    // A copy, since the callbacks below still need the job after its entry is erased.
    const Job job = load(*locate(player, timeID));
    const auto& onCancel = kindOf(player, job).onCancel;
    require(onCancel != nullptr, Err_Bad_Request);
    // Dropped before the callbacks, so that they no longer find the job; the kind's own callback
    // runs before the general hooks.
    drop(player, timeID);
    onCancel(player, job);
    tellGone(player, job);
}

void drop(Player& player, int timeID) {
    savedJobs(player).erase(locate(player, timeID));
}

void catchUp(Player& player) {
    std::optional<std::int64_t> settled;
    while (const std::optional<Job> job = firstDue(player)) {
        // Settling first brings the settlers to the moment of the end before `onEnd` can change
        // anything. At 100, with jobs that end at 40 and 70, they are called for 40, 70 and
        // finally 100.
        settleUpTo(player, job->endTime);
        settled = job->endTime;
        // Dropped before the callbacks, so that a nested `catchUp` cannot end the same job twice.
        drop(player, job->timeID);
        if (const auto& onEnd = kindOf(player, *job).onEnd) onEnd(player, *job);
        tellGone(player, *job);
    }
    // An empty `settled` differs from every time, so the settlers also run when no job was due.
    // They are skipped only if the last job ended exactly now, as they have been called for that
    // moment.
    if (settled != player.now()) settleUpTo(player, player.now());
}

}  // namespace lantern::sandbox::jobs
