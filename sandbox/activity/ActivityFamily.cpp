#include "app/config/activity/ActivityLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/activity/ActivityState.pb.h"

namespace lantern::sandbox {
namespace {

/// Midnight UTC before the schedule's first day. Its events have taken turns ever since.
constexpr std::int64_t RotationStart = 1'423'526'400;

struct Run {
    const ActivityRow* event;
    std::int64_t endsAt;
};

Run currentRun(const Player& player) {
    const KeyIndex<ActivityRow>& rotation = player.lookup<ActivityLT>().rotation();
    Amount period = 0;
    for (const auto& [activityID, event] : rotation)
        period += event->length;

    Run run{nullptr, player.now() - floorMod(player.now() - RotationStart, period)};
    for (const auto& [activityID, event] : rotation) {
        run = {event, run.endsAt + event->length};
        if (run.endsAt > player.now()) break;
    }
    return run;
}

tutorial::ActivityEventPB recordOf(Player& player, const Run& run) {
    const EventScore& score = player.state<EventScore>();
    tutorial::ActivityEventPB record;
    record.set_actid(run.event->activityID);
    record.set_remainingtime(run.endsAt - player.now());
    record.set_activation(score.run_ends_at() == run.endsAt ? score.points() : 0);
    for (const int taskID : run.event->EventList)
        record.add_taskgroup()->set_taskid(taskID);
    for (const ActivationRewardRow* row : player.lookup<ActivityLT>().tiersOf(record.actid())) {
        tutorial::ClaimPrizePB& tier = *record.add_claimprizegroup();
        tier.set_prizeid(row->Activation);
        tier.set_isclaimed(record.activation() >= row->Activation);
        *tier.mutable_reward() = toPairs(row->Prize);
    }
    return record;
}

tutorial::ActivityEventListPB personalEvents(Player& player, const NoBody&) {
    tutorial::ActivityEventListPB list;
    *list.add_activityeventlist() = recordOf(player, currentRun(player));
    return list;
}

/// A player without an alliance takes part in none.
tutorial::ActivityEventListPB allianceEvents(Player&, const NoBody&) {
    tutorial::ActivityEventListPB list;
    list.set_err(Err_None);
    return list;
}

/// There is no store to rate the game in.
void ratingOffer(Player&, const tutorial::EventExistPB&) {
    refuse(Err_Activity);
}

}  // namespace

void addActivityFamily(Sandbox& sandbox) {
    sandbox.on(CTS_TASK_GET_SOLO_LIST, STC_TASK_GET_SOLO_LIST_BACK, personalEvents);
    sandbox.on(CTS_REQUEST_ALLIANCE_EVENT_LIST, STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, allianceEvents);
    sandbox.on(CTS_REQUEST_COMMENT_STAR_DATA, STC_REQUEST_COMMENT_STAR_DATA_BACK, ratingOffer);
}

}  // namespace lantern::sandbox
