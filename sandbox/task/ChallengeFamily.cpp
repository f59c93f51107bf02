#include "app/config/task/ChallengeLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/task/TaskState.pb.h"

namespace lantern::sandbox {
namespace {

/// The next challenge of the chain, not yet begun.
tutorial::LimitChallengePB offer(Player& player, const NoBody&) {
    const ChallengeLT& challenges = player.lookup<ChallengeLT>();
    const int won = player.state<ChallengeState>().won();
    tutorial::LimitChallengePB record;
    record.set_err(Err_None);
    if (won >= std::ssize(challenges.chain())) return record;

    const ChallengeRow& challenge = challenges.chain()[won];
    record.set_id(challenge.ID);
    record.mutable_timeinfo()->set_interval(challenge.Interval);
    *record.mutable_reward() = toPairs(challenge.Reward);
    for (const int taskID : challenge.ListID) {
        tutorial::TaskPB& task = *record.add_tasklist();
        task.set_taskid(taskID);
        task.add_targetgroup()->set_targetnum(challenges.goalOf(taskID).amount);
    }
    return record;
}

}  // namespace

void addChallengeFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_LIMIT_CHALLENGE, STC_REQUEST_LIMIT_CHALLENGE_BACK, offer);
}

}  // namespace lantern::sandbox
