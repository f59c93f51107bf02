#pragma once

#include <cstdint>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"

namespace lantern {

struct ActivityRow {
    int activityID = 0;
    int length = 0;
    std::vector<int> EventList;

    LANTERN_COLUMNS(activityID, length, EventList)
};

struct ActivationRewardRow {
    int ActivityID = 0;
    std::int64_t Activation = 0;
    Amounts Prize;

    LANTERN_COLUMNS(ActivityID, Activation, Prize)
};

/// The personal events and their tiers. Only the server reads them; the client shows what it is sent.
class ActivityLT {
public:
    explicit ActivityLT(const Tables& tables)
        : rotation_(indexBy(tables.rows<ActivityRow>("L_Solo_Activity"), &ActivityRow::activityID)),
          tiers_(groupBy(tables.rows<ActivationRewardRow>("L_ActivationReward"),
                         &ActivationRewardRow::ActivityID)) {}

    /// The events take turns in the order of their ids.
    const KeyIndex<ActivityRow>& rotation() const { return rotation_; }
    const std::vector<const ActivationRewardRow*>& tiersOf(int activityID) const {
        return findGroup(tiers_, activityID);
    }

private:
    KeyIndex<ActivityRow> rotation_;
    GroupIndex<ActivationRewardRow> tiers_;
};

}  // namespace lantern
