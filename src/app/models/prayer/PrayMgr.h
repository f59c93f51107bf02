#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/prayer/PrayEvents.h"
#include "app/models/queue/QueueOwner.h"
#include "protocol/proto/MoonBayPB.pb.h"

namespace lantern {

/// Mirrors the one prayer that the client follows, the first of the server's list, and the gifts that players
/// have shared. A countdown that runs out changes nothing else: only a new reply makes the reward claimable.
class PrayMgr : public Manager, public QueueOwner {
public:
    /// The positions of the server's gift list that the client asks for.
    static constexpr int FirstGift = 1;
    static constexpr int LastGift = 50;

    PrayMgr();
    void Refresh() override;

    /// The last accepted reply; empty before the first.
    const tutorial::MoonBayDataListPB& getPrayDataList() const { return *prayList_; }
    /// The current prayer, or null.
    const tutorial::PrayEntryPB* prayer() const;
    /// Its live time record, or null.
    TimeInfo getPrayTimeInfo() const;
    const std::vector<tutorial::BlessingGiftsPB>& getShareList() const { return shareList_; }

    void RequestPray(IdPair hero, int activityID);
    void getPrayReward(IdPair prayID);
    void getPrayList();
    void sendBlessingGiftsList(int start = FirstGift, int stop = LastGift);
    void sendGetShareReward(std::int64_t uniqueID);

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;

private:
    void RequestPrayRsp(const tutorial::MoonBayDataListPB& reply);
    void getPrayRewardRsp(const tutorial::MoonBayDataListPB& reply);
    void getPrayListRsp(const tutorial::MoonBayDataListPB& reply);
    void sendBlessingGiftsListRsp(const tutorial::BlessingGiftsListPB& reply);
    void sendGetShareRewardRsp(const tutorial::BlessingGiftsPB& reply);
    void newBlessingGiftsRsp(const NoBody&);
    void store(const tutorial::MoonBayDataListPB& reply);
    void rememberReward();

    /// Shared, because the time record that bars hold is a part of it.
    std::shared_ptr<tutorial::MoonBayDataListPB> prayList_ = std::make_shared<tutorial::MoonBayDataListPB>();
    std::vector<tutorial::BlessingGiftsPB> shareList_;
    TimerItem time_;
    // For the notice after a claim, whose reply no longer lists the prayer.
    Amount exp_ = 0;
    int heroID_ = 0;
    bool hasNewGift_ = false;
};

}  // namespace lantern
