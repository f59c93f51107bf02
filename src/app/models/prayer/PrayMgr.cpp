/*
 * Sends prayer and gift requests and turns the replies into stored state, events and notices. An
 * accepted prayer reply replaces the whole record through store, which also restarts or stops the
 * countdown; a refusal is shown to the player and leaves the record alone. As an owner of the
 * MoonBayProQue queue, the class also lists its job for TimeQueueMgr and takes over sped-up times.
 * The hero and reward are remembered while the prayer is listed, for use when it is claimed.
 */
#include "app/models/prayer/PrayMgr.h"

#include <algorithm>

#include "app/command/prayer/PrayCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/Hero.h"

namespace lantern {
namespace {

using Cause = PrayListEvent::Cause;

constexpr int MostGiftsKept = 20;

// Absent for a code without a text of its own, which isErr then leaves to the general handler.
std::optional<std::string> prayerErrorText(int code) {
    switch (code) {
        case Err_Pray_ID: return i18n("pray_err_id");
        case Err_Pray_Cond: return i18n("pray_err_cond");
        case Err_Pray_Queue_Full: return i18n("pray_err_queue_full");
        case Err_Pray_Time: return i18n("pray_err_time");
        case Err_Not_Hero: return i18n("pray_err_hero");
        case Err_CanNot_Receive: return i18n("pray_err_receive");
        case Err_Not_Claimed_Reward: return i18n("pray_err_claimed_reward");
        default: return std::nullopt;
    }
}

/// True, after telling the player why, for a refusal.
bool isErr(const tutorial::MoonBayDataListPB& reply) {
    if (reply.err() == Err_None) return false;
    if (const std::optional<std::string> text = prayerErrorText(reply.err()))
        ErrHandle::PopupTip({.title = i18n("tip_default_title"), .content = text});
    else
        ErrHandle::Handle(reply.err());
    return true;
}

void announceJob(OperateType type, const tutorial::TimeInfoPB& timeInfo) {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, QueueType::MoonBayProQue, timeInfo.timeid());
}

void announceTimeLeft(const tutorial::TimeInfoPB& timeInfo) {
    // A job with no time left is announced as removed: 30 remaining gives CHANGE, 0 gives REMOVE.
    announceJob(timeInfo.remaining() > 0 ? OperateType::CHANGE : OperateType::REMOVE, timeInfo);
}

}  // namespace

PrayMgr::PrayMgr() {
    PrayCmd::registerallpbfiles();
    // Signing up here is what brings queueJobs and UpdateTimeQueue their calls.
    sharedMgr<TimeQueueMgr>().addOwner(QueueType::MoonBayProQue, *this);

    onReply(STC_REQUEST_PRAY_BACK, &PrayMgr::RequestPrayRsp);
    onReply(STC_GET_PRAY_REWARD_BACK, &PrayMgr::getPrayRewardRsp);
    onReplyOrPush(STC_GET_MOONBAY_PRAY_DATALIST_BACK, &PrayMgr::getPrayListRsp);
    onReply(STC_REQUEST_BLESSING_GIFTS_LIST_BACK, &PrayMgr::sendBlessingGiftsListRsp);
    onReply(STC_GET_BLESSING_GIFTS_REWARD_BACK, &PrayMgr::sendGetShareRewardRsp);
    onReply(STC_NEW_BLESSING_GIFTS, &PrayMgr::newBlessingGiftsRsp);
}

void PrayMgr::Refresh() {
    // An empty record is stored rather than a null pointer, because prayList_ is dereferenced
    // without a check. This also stops the countdown.
    store({});
    shareList_.clear();
    exp_ = 0;
    heroID_ = 0;
}

// The pointer leads into the stored reply, so it should not be kept past the next store.
const tutorial::PrayEntryPB* PrayMgr::prayer() const {
    const tutorial::PrayListPB& prayers = prayList_->praylist();
    return prayers.pray().empty() ? nullptr : &prayers.pray(0);
}

TimeInfo PrayMgr::getPrayTimeInfo() const {
    if (!prayer() || !prayer()->has_timeinfo()) return nullptr;
    // The result shares ownership of the whole reply while pointing at its time record. A bar that
    // holds it can go on reading after store has put a new reply in place.
    return {prayList_, prayList_->mutable_praylist()->mutable_pray(0)->mutable_timeinfo()};
}

void PrayMgr::RequestPray(IdPair hero, int activityID) {
    PrayCmd::sendRequestPray(hero, activityID);
}

void PrayMgr::getPrayReward(IdPair prayID) {
    PrayCmd::sendgetPrayReward(prayID);
}

void PrayMgr::getPrayList() {
    PrayCmd::sendRequestPrayList();
}

void PrayMgr::sendBlessingGiftsList(int start, int stop) {
    PrayCmd::sendBlessingGiftsList(start, stop);
}

void PrayMgr::sendGetShareReward(std::int64_t uniqueID) {
    PrayCmd::sendGetShareReward(uniqueID);
}

std::vector<QueueJob> PrayMgr::queueJobs(QueueType) const {
    const TimeInfo timeInfo = getPrayTimeInfo();
    // A prayer without a time record gives no job.
    if (!timeInfo) return {};
    return {{.timeInfo = timeInfo}};
}

void PrayMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    if (const TimeInfo held = getPrayTimeInfo()) {
        *held = timeInfo;
        time_.start(held);
    }
    announceTimeLeft(timeInfo);
}

void PrayMgr::RequestPrayRsp(const tutorial::MoonBayDataListPB& reply) {
    // Comes before the error check, so that a refusal ends the waiting state as well.
    presenter().stopWaiting();
    if (isErr(reply)) return;
    store(reply);
    if (const TimeInfo timeInfo = getPrayTimeInfo()) {
        // A time record implies a prayer, which rememberReward relies on.
        rememberReward();
        announceJob(OperateType::ADD, *timeInfo);
    }
    dispatch(PrayListEvent{Cause::RequestPray});
}

void PrayMgr::getPrayRewardRsp(const tutorial::MoonBayDataListPB& reply) {
    if (isErr(reply)) {
        dispatch(PrayListEvent{Cause::rewardRefused});
        return;
    }
    // rememberReward is not called here: heroID_ and exp_ must keep what an earlier reply gave,
    // since the notice below shows them.
    store(reply);
    dispatch(PrayListEvent{Cause::getReward});
    presenter().setPopInfo({.type = InfoType::PrayExp, .itemID = heroID_, .num = exp_});
}

void PrayMgr::getPrayListRsp(const tutorial::MoonBayDataListPB& reply) {
    if (isErr(reply)) return;
    store(reply);
    if (const TimeInfo timeInfo = getPrayTimeInfo()) {
        rememberReward();
        announceTimeLeft(*timeInfo);
    }
    dispatch(PrayListEvent{Cause::getPrayList});
}

void PrayMgr::sendBlessingGiftsListRsp(const tutorial::BlessingGiftsListPB& reply) {
    // The count comes from the reply, but is held to the gifts really present and to
    // MostGiftsKept. With 25 gifts sent, a size of 30 keeps 20, a size of 5 keeps 5 and a negative
    // one keeps none.
    const int kept = std::clamp(reply.size(), 0, std::min(reply.giftslist_size(), MostGiftsKept));
    shareList_.assign(reply.giftslist().begin(), reply.giftslist().begin() + kept);
    // The flag is read and cleared in one step, so a list fetched without a new gift raises no
    // event.
    if (std::exchange(hasNewGift_, false)) dispatch(PrayListEvent{Cause::newShareGift});
}

void PrayMgr::sendGetShareRewardRsp(const tutorial::BlessingGiftsPB& reply) {
    presenter().stopWaiting();
    // The shares go out before the error is looked at, since a refused claim brings them too.
    dispatch(GiftSharesEvent{
        reply.playerid(), reply.uniqueid(), {reply.rewardlist().begin(), reply.rewardlist().end()}});
    if (reply.err() == ERR_BLESSING_GIFTS_REWARD_EMPTY)
        ErrHandle::Handle(reply.err(), i18n("tip_error_blessing_gifts_reward_empty"));
    else if (reply.err() != Err_None)
        ErrHandle::Handle(reply.err());
}

void PrayMgr::newBlessingGiftsRsp(const NoBody&) {
    // The push has no content, so the list is fetched again; the flag makes its reply announce the
    // gift.
    hasNewGift_ = true;
    sendBlessingGiftsList();
}

void PrayMgr::store(const tutorial::MoonBayDataListPB& reply) {
    // A new object is made instead of changing the old one, which bars may still hold through its
    // time record.
    prayList_ = std::make_shared<tutorial::MoonBayDataListPB>(reply);
    if (const TimeInfo timeInfo = getPrayTimeInfo())
        time_.start(timeInfo);
    else
        time_.removeTime();
}

void PrayMgr::rememberReward() {
    // Needs a current prayer. When it lists no reward, exp_ keeps its earlier value.
    const tutorial::PrayEntryPB& entry = *prayer();
    heroID_ = entry.heroid().objectid();
    if (!entry.reward().empty()) exp_ = entry.reward(0).value();
}

}  // namespace lantern
