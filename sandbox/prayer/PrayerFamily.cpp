/*
 * Handles the requests around prayers and shared gifts. A prayer is a saved entry tied to a timed
 * job: starting one takes its cost, starts the job and marks the hero as praying, and the entry
 * becomes claimable once the job is gone. Claiming gives the hero the experience and removes the
 * entry, which makes room for the next prayer. Both answer with the whole prayer list, which is
 * also pushed when a job ends. The gift requests go to the blessings code, and each credited
 * purchase shares out a gift there.
 */
#include <algorithm>

#include "app/config/prayer/PrayLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/Hero.h"
#include "sandbox/Sandbox.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/prayer/Blessings.h"
#include "sandbox/prayer/MoonBay.pb.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/recharge/Offers.h"

namespace lantern::sandbox {
namespace {

/// A purchase of gold shares this part of it.
constexpr Amount PurchaseShared = 10;

// The saved time info dates from the start of the prayer, so a running job's current times replace
// it in this copy. Once the job is gone the saved times stay, and the missing job is what marks
// the reward as claimable.
tutorial::PrayEntryPB upToDate(Player& player, tutorial::PrayEntryPB prayer) {
    const std::optional<Job> job = jobs::find(player, prayer.timeinfo().timeid());
    if (job) *prayer.mutable_timeinfo() = jobs::timeInfo(player, *job);
    prayer.set_canreceive(!job);
    return prayer;
}

tutorial::MoonBayDataListPB prayerRecord(Player& player) {
    tutorial::MoonBayDataListPB record;
    for (const PrayRow& kind : player.lookup<PrayLT>().kinds()) {
        tutorial::PrayKindPB& offer = *record.add_data();
        offer.set_activityid(kind.Index);
        *offer.mutable_cond() = toPairs(kind.Cond);
    }
    // Sent even when empty: the city shows its prayer site only once it has this list.
    tutorial::PrayListPB& prayers = *record.mutable_praylist();
    for (const tutorial::PrayEntryPB& prayer : player.state<MoonBay>().prayers())
        *prayers.add_pray() = upToDate(player, prayer);
    return record;
}

const PrayRow& kindOf(const Player& player, int activityID) {
    const std::vector<PrayRow>& kinds = player.lookup<PrayLT>().kinds();
    const auto kind = std::ranges::find(kinds, activityID, &PrayRow::Index);
    require(kind != kinds.end(), Err_Pray_ID);
    return *kind;
}

/// One prayer at a time, and its reward claimed before the next.
void requireNoPrayer(Player& player) {
    // A saved prayer of whatever kind blocks a new one; whether its job still runs only decides
    // the code.
    for (const tutorial::PrayEntryPB& prayer : player.state<MoonBay>().prayers()) {
        require(!jobs::find(player, prayer.timeinfo().timeid()), Err_Pray_Queue_Full);
        refuse(Err_Not_Claimed_Reward);
    }
}

tutorial::MoonBayDataListPB pray(Player& player, const tutorial::PrayPB& request) {
    const PrayRow& kind = kindOf(player, request.prayid().objectid());
    SavedHero* hero = heroes::find(player, idPair(request.heroid()));
    require(hero && heroes::state(*hero) == HeroState::Idle, Err_Not_Hero);
    requireNoPrayer(player);
    // Payment follows the checks on kind, hero and earlier prayers, so a request that fails one of
    // them costs nothing.
    goods::take(player, kind.Cond, Err_Pray_Cond);

    const Job job =
        jobs::start(player, QueueType::MoonBayProQue, kind.NeedTime, {.subject = idPair(request.heroid())});
    // The entry needs the job first: its id pairs the kind with the job's time id, and `claim`
    // looks it up by that pair. The reward is copied in, so the claim pays what the table offered
    // at the start.
    tutorial::PrayEntryPB& prayer = *player.state<MoonBay>().add_prayers();
    *prayer.mutable_prayid() = toMessage({kind.Index, job.timeID});
    *prayer.mutable_heroid() = request.heroid();
    *prayer.mutable_timeinfo() = jobs::timeInfo(player, job);
    *prayer.mutable_reward() = toPairs(kind.Reward);
    hero->mutable_data()->mutable_baseproperty()->set_state(static_cast<int>(HeroState::Praying));
    // The reply carries prayers but no heroes, so the hero's new state is sent separately.
    heroes::announce(player, *hero);
    return prayerRecord(player);
}

/// The hero takes the experience and is free again.
tutorial::MoonBayDataListPB claim(Player& player, const tutorial::PrayPB& request) {
    auto& prayers = *player.state<MoonBay>().mutable_prayers();
    const auto prayer = std::ranges::find_if(prayers, [&](const tutorial::PrayEntryPB& entry) {
        return idPair(entry.prayid()) == idPair(request.prayid());
    });
    require(prayer != prayers.end(), Err_Pray_ID);
    // The job itself is the test for an unfinished prayer: it is dropped when it ends, and from
    // then on `find` returns nothing.
    require(!jobs::find(player, prayer->timeinfo().timeid()), Err_CanNot_Receive);

    // If the hero is no longer there, nobody gains the experience, but the entry is still removed
    // so that it does not block the next prayer.
    if (SavedHero* hero = heroes::find(player, idPair(prayer->heroid()))) {
        // A hero who has meanwhile got another state keeps it.
        if (heroes::state(*hero) == HeroState::Praying)
            hero->mutable_data()->mutable_baseproperty()->set_state(static_cast<int>(HeroState::Idle));
        heroes::gainExperience(player, *hero, valueOf(toAmounts(prayer->reward()), objectCateID::HERO_EXP));
    }
    // Last, because the hero and the reward are read through this iterator, which erasing
    // invalidates.
    prayers.erase(prayer);
    return prayerRecord(player);
}

tutorial::BlessingGiftsListPB giftList(Player& player, const tutorial::BlessingGiftsListPB& request) {
    const std::vector<const tutorial::BlessingGiftsPB*> gifts = blessings::listed(player.world());
    // Positions count from 1 and include both ends. With 12 gifts, a request for 11 to 20 returns
    // the last two, and a stop below the start returns none. The size in the reply is the number
    // of gifts in it, not of all that are listed.
    const int last = std::min(request.stop(), static_cast<int>(gifts.size()));
    tutorial::BlessingGiftsListPB reply;
    for (int position = std::max(request.start(), 1); position <= last; ++position)
        *reply.add_giftslist() = *gifts[static_cast<std::size_t>(position - 1)];
    reply.set_size(reply.giftslist_size());
    return reply;
}

void shareAPurchase(Player& buyer, Amount gold) {
    // The division rounds down, and sharing raises a small result to one per share: 50 gold gives
    // 5, which becomes 10.
    blessings::share(buyer, objectCateID::GOLD, gold / PurchaseShared);
}

}  // namespace

void addPrayerFamily(Sandbox& sandbox) {
    offers::onCredited(sandbox.world(), shareAPurchase);
    // The client hears of an ended prayer by the list, unasked.
    jobs::define(sandbox.world(), QueueType::MoonBayProQue, {.onEnd = [](Player& player, const Job&) {
                     // The job is already dropped when this runs, so the list shows the prayer as
                     // claimable. The kind has no `onCancel`, which makes `jobs::cancel` refuse a
                     // prayer.
                     player.push(STC_GET_MOONBAY_PRAY_DATALIST_BACK, prayerRecord(player));
                 }});
    sandbox.on(CTS_GET_MOONBAY_PRAY_DATALIST, STC_GET_MOONBAY_PRAY_DATALIST_BACK,
               [](Player& player, const NoBody&) { return prayerRecord(player); });
    sandbox.on(CTS_REQUEST_PRAY, STC_REQUEST_PRAY_BACK, pray);
    sandbox.on(CTS_GET_PRAY_REWARD, STC_GET_PRAY_REWARD_BACK, claim);
    sandbox.on(CTS_REQUEST_BLESSING_GIFTS_LIST, STC_REQUEST_BLESSING_GIFTS_LIST_BACK, giftList);
    sandbox.on(CTS_GET_BLESSING_GIFTS_REWARD, STC_GET_BLESSING_GIFTS_REWARD_BACK,
               [](Player& player, const tutorial::BlessingGiftsPB& request) {
                   return blessings::claim(player, request.uniqueid());
               });
}

}  // namespace lantern::sandbox
