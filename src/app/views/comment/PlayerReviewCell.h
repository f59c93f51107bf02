#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// One comment: who wrote it, with the writer's VIP level while it lasts, and what. It reads the comment
/// from the board as it is drawn, so that only the comments in view are ever decoded.
class PlayerReviewCell : public LayoutView {
public:
    struct Data {
        /// The board's owner, and the comment's place on it.
        int ownerID = 0;
        int index = 0;
    };

    PlayerReviewCell();
    void setData(const Data& data);

private:
    void placeName(bool badged);

    /// Where the layout puts the name, beside the badge.
    Vec2 nameBesideBadge_;
};

/// A blocked player, and the button that unblocks. The busy blocker waits for the server's answer.
class BlackListRow : public LayoutView {
public:
    BlackListRow();
    void setData(int playerID);

private:
    int playerID_ = 0;
};

}  // namespace lantern
