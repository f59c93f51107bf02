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

/// What a place in a run's ranking is sent when the run ends; `Kind` is 1 for players, 2 for alliances.
struct EventRankPrizeRow {
    int Kind = 0;
    int Ranking = 0;
    Amounts Prize;

    LANTERN_COLUMNS(Kind, Ranking, Prize)
};

/// The personal and alliance events, their tiers and the prizes of their best places. Only the server reads
/// them; the client shows what it is sent.
class ActivityLT {
public:
    explicit ActivityLT(const Tables& tables)
        : rotation_(indexBy(tables.rows<ActivityRow>("L_Solo_Activity"), &ActivityRow::activityID)),
          allianceRotation_(
              indexBy(tables.rows<ActivityRow>("L_AllianceActivity"), &ActivityRow::activityID)),
          tiers_(groupBy(tables.rows<ActivationRewardRow>("L_ActivationReward"),
                         &ActivationRewardRow::ActivityID)),
          allianceTiers_(groupBy(tables.rows<ActivationRewardRow>("L_AllianceActivationReward"),
                                 &ActivationRewardRow::ActivityID)),
          rankPrizes_(groupBy(tables.rows<EventRankPrizeRow>("L_EventRankPrize"), &EventRankPrizeRow::Kind)) {
    }

    /// The personal events take turns in the order of their ids.
    const KeyIndex<ActivityRow>& rotation() const { return rotation_; }
    /// The alliance events, likewise, on the same days.
    const KeyIndex<ActivityRow>& allianceRotation() const { return allianceRotation_; }
    const std::vector<const ActivationRewardRow*>& tiersOf(int activityID) const {
        return findGroup(tiers_, activityID);
    }
    const std::vector<const ActivationRewardRow*>& allianceTiersOf(int activityID) const {
        return findGroup(allianceTiers_, activityID);
    }
    /// Best place first.
    const std::vector<const EventRankPrizeRow*>& rankPrizesOf(int kind) const {
        return findGroup(rankPrizes_, kind);
    }

private:
    KeyIndex<ActivityRow> rotation_;
    KeyIndex<ActivityRow> allianceRotation_;
    GroupIndex<ActivationRewardRow> tiers_;
    GroupIndex<ActivationRewardRow> allianceTiers_;
    GroupIndex<EventRankPrizeRow> rankPrizes_;
};

}  // namespace lantern
