#include <algorithm>

#include "app/config/prayer/PrayLT.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/Hero.h"
#include "sandbox/Sandbox.h"
#include "sandbox/prayer/MoonBay.pb.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox {
namespace {

tutorial::PrayEntryPB upToDate(Player& player, tutorial::PrayEntryPB prayer) {
    const std::optional<Job> job = jobs::find(player, prayer.timeinfo().timeid());
    if (job) *prayer.mutable_timeinfo() = jobs::timeInfo(player, *job);
    prayer.set_canreceive(!job);
    return prayer;
}

tutorial::MoonBayDataListPB prayerRecord(Player& player, const NoBody&) {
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

tutorial::BlessingGiftsListPB giftList(Player& player, const tutorial::BlessingGiftsListPB& request) {
    const BlessingGifts& shared = player.world().shared<BlessingGifts>();
    const int last = std::min(request.stop(), shared.gifts_size());
    tutorial::BlessingGiftsListPB reply;
    for (int position = std::max(request.start(), 1); position <= last; ++position)
        *reply.add_giftslist() = shared.gifts(position - 1);
    reply.set_size(reply.giftslist_size());
    return reply;
}

}  // namespace

void addPrayerFamily(Sandbox& sandbox) {
    sandbox.on(CTS_GET_MOONBAY_PRAY_DATALIST, STC_GET_MOONBAY_PRAY_DATALIST_BACK, prayerRecord);
    sandbox.on(CTS_REQUEST_BLESSING_GIFTS_LIST, STC_REQUEST_BLESSING_GIFTS_LIST_BACK, giftList);
}

}  // namespace lantern::sandbox
