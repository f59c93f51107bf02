#pragma once

#include <string>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/UIViewController.h"
#include "app/views/ranking/RankDetailCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

struct RankingEvent;

/// One ranking list: the own place on a band, and the rows under it. It may be pushed, popped and pushed
/// again, pointed each time at another list; until that list's answer comes it shows none.
class RankDetailLayer : public UIViewController {
public:
    RankDetailLayer(RankingListType type, std::string title);

    void initData(RankingListType type, std::string title);

private:
    void viewDidLoad() override;
    void onRanking(const RankingEvent& event);
    void showOwnPlace(int place);

    RankingListType type_;
    RecycledRows<RankDetailCell, RankDetailCell::Place> rows_;
};

}  // namespace lantern
