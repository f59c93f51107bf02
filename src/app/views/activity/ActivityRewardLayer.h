#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"
#include "engine/Node.h"
#include "protocol/proto/GameTask.pb.h"

namespace lantern {

/// The tiers of an event: a head for each, and under it a row for each of its rewards, with the tier's points
/// and whether it is reached. Its height is final when it is made; the rows come one a frame.
class ActivityRewardLayer : public Node {
public:
    static constexpr double HeadHeight = 70;
    static constexpr double RewardHeight = 80;

    ActivityRewardLayer(soloType kind, int sign);

private:
    struct Row {
        std::size_t tier = 0;
        /// The reward's place in its tier; none for the tier's head.
        std::optional<int> reward;
    };

    void addNextRow();

    std::vector<tutorial::ClaimPrizePB> tiers_;
    std::vector<Row> rows_;
    std::size_t next_ = 0;
    Node* panel_ = nullptr;
    double y_ = 0;
};

}  // namespace lantern
