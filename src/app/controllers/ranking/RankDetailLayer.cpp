/*
 * Shows one ranking list and the own place in it, both taken from RankingMgr when its event
 * arrives. The constructor or initData sets the type and asks for the list; viewDidLoad then
 * listens and draws what is already there. Because type_ can change while an answer is under way,
 * each event is checked against it.
 */
#include "app/controllers/ranking/RankDetailLayer.h"

#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {
namespace {

// Picks out the two ranges that the constructor requests by itself. For any other type, whoever
// opens the screen has to ask for the list.
bool isStandingList(RankingListType type) {
    using enum RankingListType;
    return (type >= RL_PowerRank && type <= RL_RatioRank) ||
           (type >= RL_PowerRank_PID && type <= RL_RatioRank_PID);
}

}  // namespace

RankDetailLayer::RankDetailLayer(RankingListType type, std::string title)
    : UIViewController("common_bk.json"), type_(type) {
    loadLayout("lian_meng_sp.json");
    // The ground is shared with the alliance's statistics, whose scroll view this screen does not use.
    widget("scroll_view").setVisible(false);
    setTitle(std::move(title));
    rows_.bind(recycler("list_rank"));
    rows_.onClicked([](const RankDetailCell::Place& row) { RankDetailCell::open(row); });
    if (isStandingList(type_)) sharedMgr<RankingMgr>().ReqRankingList(type_);
}

void RankDetailLayer::initData(RankingListType type, std::string title) {
    type_ = type;
    setTitle(std::move(title));
    rows_.show({});
    // The own place is redrawn only with an answer, so without these three lines the former list's
    // place would stand under the new title.
    label("lab_mine_number").setVisible(false);
    image("img_mine").setVisible(false);
    label("lab_mine_none").setVisible(false);
    sharedMgr<RankingMgr>().ReqRankingList(type_);
}

void RankDetailLayer::viewDidLoad() {
    // Runs at every push: a screen that was popped heard nothing since.
    listen(sharedMgr<RankingMgr>(), [this](const RankingEvent& event) { onRanking(event); });
    // A list that came before the screen listened raises no further event, so it is drawn from
    // here.
    if (sharedMgr<RankingMgr>().GetRankList(type_) && rows_.records().empty()) onRanking({type_});
}

void RankDetailLayer::onRanking(const RankingEvent& event) {
    // If the screen has moved on to another list, a late answer for the former one is dropped
    // here.
    if (event.rankingType != type_ || event.refused) return;
    const RankingList* list = sharedMgr<RankingMgr>().GetRankList(type_);
    if (!list) return;
    std::vector<RankDetailCell::Place> rows;
    rows.reserve(static_cast<std::size_t>(list->size()));
    // A row carries only the type and the position, not the entry itself, so it means something
    // only against the manager's present list.
    for (int index = 0; index < list->size(); ++index)
        rows.push_back({type_, index});
    rows_.show(std::move(rows));
    showOwnPlace(list->head().myranking());
}

// Place 2 shows the picture num2.png, place 17 the text "17", and place 0 the label for no place.
// A negative place would hide all three.
void RankDetailLayer::showOwnPlace(int place) {
    const bool medal = place >= 1 && place <= 3;
    image("img_mine").setVisible(medal);
    label("lab_mine_none").setVisible(place == 0);
    label("lab_mine_number").setVisible(place > 3);
    if (medal) image("img_mine").setImage("num" + std::to_string(place) + ".png");
    if (place > 3) label("lab_mine_number").setText(std::to_string(place));
}

}  // namespace lantern
