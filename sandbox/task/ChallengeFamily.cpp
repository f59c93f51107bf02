/*
 * Leads each player along one configured chain of timed challenges. ChallengeState holds the
 * number won, which is also the index of the present challenge, the moment the attempt ends, and
 * the tallies of its tasks. begin sets the end and schedules a ChallengeEnds event; count then
 * adds deeds until the time is up or the goals are met. The attempt is cleared either by reward,
 * which also moves on to the next challenge, or by runOut.
 */
#include <algorithm>

#include "app/config/task/ChallengeLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/task/Tallies.h"

// The chain of limited challenges. One is offered at a time; begun, it counts only the deeds done before it
// runs out, and a challenge that runs out unfinished is offered again from nothing. Its reward opens the
// next, and after the last the offer has id 0.
namespace lantern::sandbox {
namespace {

// With 3 challenges in the chain, won = 2 gives the last one and won = 3 gives null, so callers
// must test the result.
const ChallengeRow* present(Player& player) {
    const std::vector<ChallengeRow>& chain = player.lookup<ChallengeLT>().chain();
    const int won = player.read<ChallengeState>().won();
    return won < std::ssize(chain) ? &chain[won] : nullptr;
}

Amount doneOf(const ChallengeState& state, int taskID) {
    const auto tally = std::ranges::find(state.progress(), taskID, &DeedTally::subject);
    return tally == state.progress().end() ? 0 : tally->amount();
}

// A set ends_at means begun, not running: a finished challenge keeps it past its end until the
// reward is claimed. At the very second of ends_at the time is already up.
bool isRunning(Player& player) {
    const ChallengeState& state = player.read<ChallengeState>();
    return state.has_ends_at() && state.ends_at() > player.now();
}

bool isFinished(Player& player, const ChallengeRow& challenge) {
    const ChallengeState& state = player.read<ChallengeState>();
    // Without this test a challenge with an empty task list would count as finished before it was
    // begun, since all_of holds for an empty range.
    if (!state.has_ends_at()) return false;
    const ChallengeLT& challenges = player.lookup<ChallengeLT>();
    return std::ranges::all_of(challenge.ListID, [&](int taskID) {
        return doneOf(state, taskID) >= challenges.goalOf(taskID).amount;
    });
}

tutorial::LimitChallengePB record(Player& player) {
    tutorial::LimitChallengePB record;
    record.set_err(Err_None);
    const ChallengeRow* challenge = present(player);
    if (!challenge) {
        record.set_id(0);
        return record;
    }
    const ChallengeLT& challenges = player.lookup<ChallengeLT>();
    const ChallengeState& state = player.read<ChallengeState>();
    record.set_id(challenge->ID);
    record.set_isfinish(isFinished(player, *challenge));
    record.mutable_timeinfo()->set_interval(challenge->Interval);
    // Remaining is 0 both before the challenge is begun and after its time is up.
    record.mutable_timeinfo()->set_remaining(isRunning(player) ? state.ends_at() - player.now() : 0);
    *record.mutable_reward() = toPairs(challenge->Reward);
    for (const int taskID : challenge->ListID) {
        const Amount needed = challenges.goalOf(taskID).amount;
        tutorial::TaskPB& task = *record.add_tasklist();
        task.set_taskid(taskID);
        tutorial::TaskTargetPB& target = *task.add_targetgroup();
        target.set_targetnum(needed);
        // Capped at the goal: 12 done of 10 needed is shown as 10.
        target.set_targetfinishnum(std::min(doneOf(state, taskID), needed));
    }
    return record;
}

tutorial::LimitChallengePB offer(Player& player, const NoBody&) {
    return record(player);
}

tutorial::LimitChallengePB begin(Player& player, const NoBody&) {
    const ChallengeRow* challenge = present(player);
    require(challenge != nullptr, Err_Quest);
    ChallengeState& state = player.state<ChallengeState>();
    // Also refuses a finished challenge whose reward is unclaimed, as that still has its ends_at.
    require(!state.has_ends_at(), Err_Quest);
    state.set_ends_at(player.now() + challenge->Interval);
    ChallengeEnds end;
    end.set_player_id(player.id());
    end.set_at(state.ends_at());
    player.world().schedule(state.ends_at(), end);
    return record(player);
}

void startOver(ChallengeState& state) {
    state.clear_ends_at();
    state.clear_progress();
}

tutorial::LimitChallengePB reward(Player& player, const NoBody&) {
    const ChallengeRow* challenge = present(player);
    // The time is not tested, so a challenge finished in time can still be claimed after its end.
    require(challenge && isFinished(player, *challenge), Err_Not_Claimed_Reward);
    goods::give(player, challenge->Reward);
    ChallengeState& state = player.state<ChallengeState>();
    state.set_won(state.won() + 1);
    // Clearing ends_at lets the next challenge begin, and clearing the tallies keeps a task that
    // both challenges share from starting part done.
    startOver(state);
    return record(player);
}

/// A finished challenge waits for its claim; an unfinished one is offered again.
void runOut(World& world, const ChallengeEnds& end) {
    world.actAs(end.player_id());
    Player player(world, end.player_id());
    ChallengeState& state = player.state<ChallengeState>();
    const ChallengeRow* challenge = present(player);
    // An event whose moment differs from ends_at belongs to an earlier attempt. If one due at 150
    // is won early and the next is begun with its end at 180, the event of 150 must not clear it.
    if (!challenge || state.ends_at() != end.at() || isFinished(player, *challenge)) return;
    startOver(state);
    player.push(STC_REQUEST_LIMIT_CHALLENGE_BACK, record(player));
}

void count(Player& player, const Deed& deed) {
    const ChallengeRow* challenge = present(player);
    if (!challenge || !isRunning(player) || isFinished(player, *challenge)) return;
    const ChallengeLT& challenges = player.lookup<ChallengeLT>();
    bool isMoved = false;
    for (const int taskID : challenge->ListID) {
        if (!tallies::advances(challenges.goalOf(taskID), deed)) continue;
        // Filed under the task's id instead of the deed's own subject, because doneOf looks
        // tallies up by task.
        tallies::add(*player.state<ChallengeState>().mutable_progress(), 0, taskID, deed);
        isMoved = true;
    }
    // One push covers the deed, however many tasks it advanced.
    if (isMoved) player.push(STC_REQUEST_LIMIT_CHALLENGE_BACK, record(player));
}

}  // namespace

void addChallengeFamily(Sandbox& sandbox) {
    sandbox.world().service<Deeds>().listeners.push_back(count);
    sandbox.onEvent<ChallengeEnds>(runOut);
    sandbox.on(CTS_REQUEST_LIMIT_CHALLENGE, STC_REQUEST_LIMIT_CHALLENGE_BACK, offer);
    sandbox.on(CTS_BEGIN_LIMIT_CHALLENGE, STC_BEGIN_LIMIT_CHALLENGE_BACK, begin);
    sandbox.on(CTS_GET_CHALLENGE_REWARD, STC_GET_CHALLENGE_REWARD_BACK, reward);
}

}  // namespace lantern::sandbox
