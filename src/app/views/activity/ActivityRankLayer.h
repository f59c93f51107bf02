#pragma once

#include "app/constant/WholeDefine.h"
#include "app/models/ranking/RankingList.h"
#include "engine/Node.h"

namespace lantern {

/// The prizes of an event's places, or in its member form the alliance's members who take part, with a
/// button to the whole ranking. It shows the reply that it is made with; its height is final when it is made
/// and the rows come one a frame.
class ActivityRankLayer : public Node {
public:
    ActivityRankLayer(RankingListType type, const RankingList* reply, bool isMember, int sign);

    /// Asks for as many places as the block shows and opens the ranking, which fills when they come.
    void seeAllReward();

private:
    void showTexts(Node& head);
    int entryCount() const;
    void addNextRow();

    RankingListType type_;
    RankingList reply_;
    bool isMember_;
    int sign_;
    double rowHeight_;
    Node* panel_ = nullptr;
    /// One past the last row added.
    int counter_ = 0;
};

}  // namespace lantern
