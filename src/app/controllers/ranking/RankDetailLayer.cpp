#include "app/controllers/ranking/RankDetailLayer.h"

#include <map>

#include "app/models/httpnet/ServerMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {
namespace {

bool isStandingList(RankingListType type) {
    using enum RankingListType;
    return (type >= RL_PowerRank && type <= RL_RatioRank) ||
           (type >= RL_PowerRank_PID && type <= RL_RatioRank_PID);
}

RankDetailCell::Data rowOf(RankingListType type, const tutorial::RankingEntryPB& entry, std::string kingdom) {
    return {.type = type,
            .id = entry.id(),
            .rank = entry.ranking(),
            .kingdom = std::move(kingdom),
            .name = entry.name(),
            .power = entry.score(),
            .allianceName = entry.alliancename(),
            .badge = entry.allheraldrytop(),
            .flag = entry.allheraldrybottom(),
            .icon = entry.icon(),
            .x = entry.cityx(),
            .y = entry.cityy(),
            .allianceID = entry.allianceid(),
            .headCount = entry.allianceheadcount(),
            .isAutoJoin = entry.isautojoin()};
}

}  // namespace

RankDetailLayer::RankDetailLayer(RankingListType type, std::string title)
    : UIViewController("common_bk.json"), type_(type) {
    loadLayout("lian_meng_sp.json");
    // The ground is shared with the alliance's statistics, whose scroll view this screen does not use.
    widget("scroll_view").setVisible(false);
    setTitle(std::move(title));
    rows_.bind(recycler("list_rank"));
    rows_.onClicked([](const RankDetailCell::Data& row) { RankDetailCell::open(row); });
    if (isStandingList(type_)) sharedMgr<RankingMgr>().ReqRankingList(type_);
}

void RankDetailLayer::initData(RankingListType type, std::string title) {
    type_ = type;
    setTitle(std::move(title));
    rows_.show({});
    label("lab_mine_number").setVisible(false);
    image("img_mine").setVisible(false);
    label("lab_mine_none").setVisible(false);
    sharedMgr<RankingMgr>().ReqRankingList(type_);
}

void RankDetailLayer::viewDidLoad() {
    // Runs at every push: a screen that was popped heard nothing since.
    listen(sharedMgr<RankingMgr>(), [this](const RankingEvent& event) { onRanking(event); });
    if (sharedMgr<RankingMgr>().GetRankList(type_) && rows_.records().empty()) onRanking({type_});
}

void RankDetailLayer::onRanking(const RankingEvent& event) {
    if (event.rankingType != type_ || event.refused) return;
    const tutorial::RankingListPB* list = sharedMgr<RankingMgr>().GetRankList(type_);
    if (!list) return;
    std::vector<RankDetailCell::Data> rows;
    rows.reserve(list->rankinglist_size());
    // A long list has few kingdoms.
    std::map<int, std::string> kingdoms;
    for (const tutorial::RankingEntryPB& entry : list->rankinglist()) {
        auto [kingdom, added] = kingdoms.try_emplace(entry.kingdom());
        if (added) kingdom->second = sharedMgr<ServerMgr>().GetServerInfoByID(entry.kingdom()).Name;
        rows.push_back(rowOf(type_, entry, kingdom->second));
    }
    rows_.show(std::move(rows));
    showOwnPlace(list->myranking());
}

void RankDetailLayer::showOwnPlace(int place) {
    const bool medal = place >= 1 && place <= 3;
    image("img_mine").setVisible(medal);
    label("lab_mine_none").setVisible(place == 0);
    label("lab_mine_number").setVisible(place > 3);
    if (medal) image("img_mine").setImage("num" + std::to_string(place) + ".png");
    if (place > 3) label("lab_mine_number").setText(std::to_string(place));
}

}  // namespace lantern
