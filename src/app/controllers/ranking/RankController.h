#pragma once

#include <memory>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class RankDetailLayer;

/// The ranking menu: players or alliances, and six lists of each. It keeps one list screen and points it at
/// each list that is opened, so that its rows are made once.
class RankController : public SimpleControllerBase {
public:
    RankController() : SimpleControllerBase("rank_menu.json") {}

private:
    void viewDidLoad() override;
    void viewDidDisappear() override;
    void openList(int entry);

    RankingListType base_ = RankingListType::RL_PowerRank_PID;
    std::shared_ptr<RankDetailLayer> list_;
};

}  // namespace lantern
