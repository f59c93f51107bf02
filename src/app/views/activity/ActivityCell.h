#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/proto/RankingListPB.pb.h"

namespace lantern {

/// A row of an event's rank block: a place with the first three of its prizes, or a member who takes part
/// with their post and points. It only shows what it is given.
class ActivityCell : public LayoutView {
public:
    static constexpr double PrizeHeight = 100;
    static constexpr double MemberHeight = 70;

    explicit ActivityCell(const tutorial::RankingRewardPB& prize);
    explicit ActivityCell(const tutorial::RankingEntryPB& member);

    /// Hides the place and makes the row a member row's height.
    void setLabRankUnVisible();

private:
    void showPrizes(const tutorial::RankingRewardPB& prize);
    void addBadge(const tutorial::SingleDataPB& reward, double x);
};

}  // namespace lantern
