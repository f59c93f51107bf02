#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/proto/TimeInfoPB.pb.h"
#include "sandbox/Player.h"

namespace lantern::sandbox {

/// What a family wants to find again when its job ends.
struct JobOrder {
    /// The building, research, recipe or army.
    IdPair subject;
    /// What it makes or works on, such as troops.
    Amounts goods;
    /// What it cost, for a refund.
    Amounts paid;
};

/// A copy of one running job. Times are seconds since 1970.
struct Job : JobOrder {
    int timeID = 0;
    QueueType queueType = QueueType::NoDefineQue;
    std::int64_t beginTime = 0;
    std::int64_t endTime = 0;
    /// The length it began with.
    Amount interval = 0;
};

/// Everything that takes time. Jobs are saved and end in order, also those that came due while the player was
/// away; no time id is used twice. The speed-up and cancel requests are served from here.
namespace jobs {

/// The hooks of one queue type. When `onEnd` or `onCancel` runs, the job is already gone.
struct Kind {
    /// Does the work and pushes its result: the client never ends a job by itself.
    std::function<void(Player&, const Job&)> onEnd;
    /// Left out for jobs that cannot be cancelled.
    std::function<void(Player&, const Job&)> onCancel;
    /// Tells the client of a job whose time `shorten` has cut but not ended.
    std::function<void(Player&, const Job&)> onShorten;
};

void define(World& world, QueueType queueType, Kind kind);
/// For what grows with time: runs up to the moment of each end, just before it, and at last up to now. So a
/// farm yields at its old rate until its upgrade, or a boost, has ended.
void onTimeReached(World& world, std::function<void(Player&, std::int64_t moment)> settle);

/// For what hangs on a job of any type: runs once the job has ended or been cancelled, after its own hook.
void onGone(World& world, std::function<void(Player&, const Job&)> hook);

Job start(Player& player, QueueType queueType, Amount seconds, const JobOrder& order = {});
/// For a job that follows on from one that ended at `moment`, perhaps long ago.
Job startAt(Player& player, std::int64_t moment, QueueType queueType, Amount seconds,
            const JobOrder& order = {});

std::optional<Job> find(Player& player, int timeID);
std::optional<Job> find(Player& player, QueueType queueType, IdPair subject);
/// The oldest first.
std::vector<Job> running(Player& player, QueueType queueType);
Amount remaining(const Player& player, const Job& job);
/// The job as messages carry it.
tutorial::TimeInfoPB timeInfo(const Player& player, const Job& job);

// These refuse a job that is not running.

/// Ends it if no time is left.
void shorten(Player& player, int timeID, Amount seconds);
void finish(Player& player, int timeID);
/// Refuses unless the time left is within the player's free VIP time.
void finishFree(Player& player, int timeID);
/// Cuts it by what `count` speed-up items save, without taking them from the bag, and sends the speed-up
/// reply.
void speedUp(Player& player, int timeID, int itemID, int count);
void cancel(Player& player, int timeID);
/// Forgets it, with no hook.
void drop(Player& player, int timeID);

/// Ends what has come due.
void catchUp(Player& player);

}  // namespace jobs

}  // namespace lantern::sandbox
