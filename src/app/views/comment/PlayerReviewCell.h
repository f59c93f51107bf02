#pragma once

#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// One comment: who wrote it, with the writer's VIP level while it lasts, and what.
class PlayerReviewCell : public LayoutView {
public:
    struct Data {
        int playerID = 0;
        std::string playerName;
        std::string content;
    };

    PlayerReviewCell() : LayoutView("pin_run_huandong.json") {}
    void setData(const Data& data);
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
