/*
 * Runs two lists in one place: the ranked alliances, gathered page by page into ranks_, and the
 * single alliance that a search found. Scrolling to the end asks for the next page, whose event
 * merges it into the map and redraws the run without gaps. A search goes to the alliance manager,
 * and its answer comes back as a view event to onFound, which swaps the lists. Both kinds of
 * answer are heard only between enter and exit.
 */
#include "app/views/alliance/AllianceListView.h"

#include "app/config/TextRules.h"
#include "app/constant/WholeDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/AllianceSearchView.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {

namespace {

constexpr int pageSize = 10;

RankingMgr& rankings() {
    return sharedMgr<RankingMgr>();
}

}  // namespace

AllianceListView::AllianceListView() : LayoutView("lian_meng_list.json") {
    searchRow_ = &widget("panel_search").add<AllianceSearchView>();
    searchRow_->setBtnState("view");
    searchRow_->setViewCallback([this](const std::string& text) { search(text); });
    searchRow_->addReturnListener([this](const std::string& text) { search(text); });
    searchRow_->setCancelCallback([this] { showRanked(); });
    ranked_.bind(recycler("list_alliances"));
    found_.bind(recycler("list_found"));
    recycler("list_alliances").onScroll([this](const ScrollEvent& event) {
        gViewEvent().dispatch(ViewEventEnum::event_editbox_enable_change{});
        if (event.type == ScrollEvent::Type::ScrollToBottomEnd) requestNextPage();
    });
    rankings().ReqRankingList(RankingListType::RL_PowerRank, {0, pageSize - 1});
    enter();
}

void AllianceListView::enter() {
    // The active tests let enter run twice, as after the constructor's own call, without hearing
    // each event twice.
    if (!rankings_.active()) rankings_ = listen(rankings(), [this](const RankingEvent&) { refreshRanks(); });
    if (!lookups_.active())
        lookups_ = listen(gViewEvent(), [this](const ViewEventEnum::event_get_alliance_by_name& answer) {
            onFound(answer.isOK, answer.aid);
        });
}

void AllianceListView::exit() {
    rankings_.cancel();
    lookups_.cancel();
}

// Pages add to the map and overwrite the ranks they hold. An entry's ranking counts within its
// page: ranking 1 on a page that starts at 10 is stored as rank 11. Entries with id 0 are skipped.
void AllianceListView::refreshRanks() {
    const bool wasEmpty = loadedRun().empty();
    if (const RankingList* page = rankings().GetRankList(RankingListType::RL_PowerRank))
        for (int index = 0; index < page->size(); ++index) {
            const tutorial::RankingEntryPB entry = page->at(index);
            if (entry.id() != 0) ranks_[entry.ranking() + page->head().start()] = entry.id();
        }
    // The first refresh, or one that finds no rows yet, shows the run afresh; later ones update
    // the rows already there.
    if (firstRefresh_ || wasEmpty) {
        firstRefresh_ = false;
        ranked_.show(loadedRun());
        return;
    }
    ranked_.update(loadedRun());
}

/// The ranks loaded without a gap from the first.
std::vector<int> AllianceListView::loadedRun() const {
    // With ranks 1, 2, 3 and 5 held, the run has three ids, and rank 5 waits until rank 4 is
    // loaded.
    std::vector<int> run;
    for (auto rank = ranks_.find(1); rank != ranks_.end() && rank->first == static_cast<int>(run.size()) + 1;
         ++rank)
        run.push_back(rank->second);
    return run;
}

// Positions in a request count from 0 and include both ends, so after 10 loaded ranks it asks for
// 10 to 19. A gap is asked for again, since counting starts at the end of the run.
void AllianceListView::requestNextPage() {
    const auto loaded = static_cast<int>(loadedRun().size());
    if (loaded == 0) return;
    rankings().ReqRankingList(RankingListType::RL_PowerRank, {loaded, loaded + pageSize - 1});
}

void AllianceListView::search(const std::string& text) {
    if (text.empty()) return ErrHandle::PopupTip({.content = i18n("tip_alliance_search_empty")});
    if (hasWhiteSpace(text)) return ErrHandle::PopupTip({.content = i18n("tip_error_alliance_name")});
    sharedMgr<AllianceBaseMgr>().ReqAllianceInfoByAName(text);
}

void AllianceListView::onFound(bool found, int aid) {
    // A failed search leaves whichever list is shown in place.
    if (!found) return ErrHandle::PopupTip({.content = i18n("tip_error_not_find_alliance")});
    searchRow_->setBtnState("cancel");
    found_.show({aid});
    recycler("list_alliances").setVisible(false);
    recycler("list_found").setVisible(true);
}

void AllianceListView::showRanked() {
    searchRow_->setBtnState("view");
    recycler("list_found").setVisible(false);
    recycler("list_alliances").setVisible(true);
}

}  // namespace lantern
