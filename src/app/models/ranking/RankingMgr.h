#pragma once

#include <map>
#include <optional>

#include "app/command/ranking/RankCmd.h"
#include "app/models/Manager.h"
#include "app/models/ranking/RankingEvents.h"
#include "app/models/ranking/RankingList.h"

namespace lantern {

/// Keeps the last reply for each ranking list and, within a list, for each event. Ranges are not joined: a
/// reply replaces the one before it.
class RankingMgr : public Manager {
public:
    static constexpr RankRange WholeList{0, 149};
    static constexpr RankRange TopTen{0, 9};

    RankingMgr();
    void Refresh() override;

    void ReqRankingList(RankingListType type, RankRange range = WholeList);
    void ReqActivityRankingList(RankingListType type, RankRange range, int eventID);

    /// Null until a reply has come. One that names no event is also found under event 0.
    const RankingList* GetRankList(RankingListType type, std::optional<int> eventID = std::nullopt) const;

private:
    struct Replies {
        std::map<int, RankingList> byEvent;
        int latestEvent = 0;
    };

    void onRankingList(RankingList&& reply);

    std::map<RankingListType, Replies> lists_;
};

}  // namespace lantern
