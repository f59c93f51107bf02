#pragma once

#include <cstdint>
#include <vector>

#include "protocol/proto/BlessingGiftsPB.pb.h"

namespace lantern {

/// From PrayMgr: a reply has replaced the prayer record or, for `newShareGift`, the list of gifts. After
/// `rewardRefused` the record is as it was, and the claim may be tried again.
struct PrayListEvent {
    enum class Cause { RequestPray, getReward, getPrayList, newShareGift, rewardRefused };

    Cause id;
};

/// From PrayMgr: the answer to a claim on a gift, granted or not, with every share taken from it so far.
struct GiftSharesEvent {
    /// Who shared the gift.
    int Playerid = 0;
    std::int64_t UniqueID = 0;
    std::vector<tutorial::BlessingSharePB> data;
};

}  // namespace lantern
