/*
 * Turns a tap on one of six entries into a ranking list, for players or alliances by the chosen
 * tab. The tab only changes base_, and openList adds the entry's offset to it. The list screen is
 * made at the first tap and then pointed at other lists until viewDidDisappear gives it up.
 */
#include "app/controllers/ranking/RankController.h"

#include <fmt/core.h>

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/ranking/RankDetailLayer.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"

namespace lantern {
namespace {

// The order must follow the enumerators from each base on, because one entry number picks both
// title and type.
constexpr const char* titles[] = {"rank_power",  "rank_kill", "rank_destroy",
                                  "rank_attack", "rank_win",  "rank_winrate"};

}  // namespace

void RankController::viewDidLoad() {
    setTitle(i18n("rank_title"));
    auto tabs = make<TabBarTwoBtnLayer>();
    tabs->setTitle({.title1 = i18n("rank_title_person"),
                    .title2 = i18n("rank_title_alliance"),
                    .listener = [this](int tag) {
                        base_ = tag == TabBarTwoBtnLayer::leftTag ? RankingListType::RL_PowerRank_PID
                                                                  : RankingListType::RL_PowerRank;
                    }});
    widget<Node>("panel_tabs").addChild(tabs);
    for (int entry = 1; entry <= static_cast<int>(std::size(titles)); ++entry)
        onClick(button(fmt::format("entry_{}/btn_entry", entry)), [this, entry] { openList(entry); });
}

void RankController::openList(int entry) {
    UINavigationController* navigation = navigationController();
    if (!navigation) return;
    // Entries count from 1. On the alliance tab entry 3 gives RL_PowerRank + 2 and the title
    // "rank_destroy".
    const RankingListType type{static_cast<int>(base_) + entry - 1};
    std::string title = i18n(titles[entry - 1]);
    if (!list_) {
        list_ = make<RankDetailLayer>(type, std::move(title));
        list_->keepAfterPop();
        return navigation->pushViewController(list_);
    }
    list_->initData(type, std::move(title));
    // A second entry tapped before the first one's click landed finds the list open already: it takes the
    // later list where it stands.
    if (!list_->navigationController()) navigation->pushViewController(list_);
}

}  // namespace lantern

namespace lantern {

void RankController::viewDidDisappear() {
    if (!list_) return;
    // After keepAfterPop the cleanup of a popped list falls to this class. A list that is still in
    // a navigation controller is in use, so only the pointer is dropped.
    if (!list_->navigationController()) list_->cleanup();
    list_.reset();
}

}  // namespace lantern
