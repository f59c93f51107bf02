/*
 * Runs three player lists in one recycled list view, with type_ saying which one is shown. A tab
 * tap goes through tabCallback to initItem, which fetches the ids for that type and hands them to
 * show. Answers from the managers come back as events and refill the list only when they concern
 * the current tab. A search by player id, offered on the invite tab alone, replaces that tab's
 * list with the one player found until it is cancelled or the list is refilled.
 */
#include "app/controllers/alliance/AllianceApplicationController.h"

#include <charconv>

#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "app/views/TabBar/TabBar.h"
#include "app/views/alliance/AllianceSearchView.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {

namespace {

using Cell = AllianceApplicationCell;

class ApplicationTabs : public TabBar {
public:
    ApplicationTabs()
        : TabBar("tab_alliance_application.json", {{"btn_invite", &Titles::title1},
                                                   {"btn_apply", &Titles::title2},
                                                   {"btn_invited", &Titles::title3}}) {}
};

/// Between the search row and the list below it.
constexpr double searchGap = 10;

/// The tabs' tags count from 1, the lists from 0.
constexpr int tabTag(int type) {
    // List 0 has tag 1 and list 2 has tag 3; the tabs' listener takes the 1 off again before it
    // calls tabCallback.
    return type + 1;
}

const char* emptyTextOf(int type) {
    switch (type) {
        case Cell::Invite: return "alliance_invite_empty";
        case Cell::Application: return "alliance_application_empty";
        default: return "alliance_invited_empty";
    }
}

}  // namespace

// Without an alliance the id is 0.
AllianceApplicationController::AllianceApplicationController(int type)
    : SimpleControllerBase("alliance_application.json"),
      type_(type),
      aid_(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0)) {}

void AllianceApplicationController::viewDidLoad() {
    setTitle(i18n("alliance_application_manage"));
    auto& tabs = widget("panel_tabs").add<ApplicationTabs>();
    tabs.setTitle({.title1 = i18n("alliance_send_invitation"),
                   .title2 = i18n("alliance_application"),
                   .title3 = i18n("alliance_invited_player"),
                   .listener = [this](int tag) { tabCallback(tag - 1); }});
    tabs.showSelected(tabTag(type_));
    addSearchRow();
    rows_.bind(recycler("list_players"));
    // The listeners are in place before the requests below go out, so an answer that comes at once
    // is not missed.
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_neighbor_list&) {
        if (type_ == Cell::Invite) initItem();
    });
    listen(sharedMgr<AllianceBaseMgr>(), [this](const AllianceEvent& event) {
        // Only changes to the own alliance matter here, and the invite tab does not draw on that
        // data.
        if (type_ != Cell::Invite && event.type == OperateType::CHANGE && event.aid == aid_) initItem();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_search_playerinfo_success& answer) {
        searchCallback(answer.err, answer.playerID);
    });
    sharedMgr<AllianceExtMgr>().ReqNeighborList();
    sharedMgr<AllianceBaseMgr>().requestalliancextinfo();
    showSearchRow();
}

/// The search row stands over the invite tab's list alone; the other tabs' lists take its room.
void AllianceApplicationController::showSearchRow() {
    Node& search = widget("panel_search");
    UIListViewEx& players = recycler("list_players");
    const bool shown = type_ == Cell::Invite;
    search.setVisible(shown);
    const Rect top = search.boundingBox();
    const Rect list = players.boundingBox();
    // The upper edge the list may reach. With the search panel at y 800 and 60 high, and the list
    // at y 100, the list is 790 - 100 = 690 high under the search row and 860 - 100 = 760 without
    // it. It is worked out from fixed edges, so switching tabs back and forth does not add up.
    const double reach = shown ? top.y - searchGap : top.top();
    players.setSize({list.width, reach - list.y});
}

void AllianceApplicationController::addSearchRow() {
    searchCell_ = &widget("panel_search").add<AllianceSearchView>();
    gViewEvent().dispatch(ViewEventEnum::event_editbox_enable_change{});
    UIInput& box = searchCell_->field("panel_input");
    box.setPlaceHolder(i18n("alliance_please_input_player_id"));
    box.setCharset(UIInput::Charset::Digits);
    searchCell_->setBtnState("view");
    searchCell_->setViewCallback([this](const std::string& text) { sendSearchCmd(text); });
    // The return key and the button run the same search.
    searchCell_->addReturnListener([this](const std::string& text) { sendSearchCmd(text); });
    searchCell_->setCancelCallback([this] { initItem(); });
}

void AllianceApplicationController::tabCallback(int type) {
    // Set before the two calls below, since both read it.
    type_ = type;
    showSearchRow();
    initItem();
}

// Refills the list for the current tab from what the managers hold, without asking the server. On
// the invite tab it also turns the search button back to "view", which ends a search that was
// being shown.
void AllianceApplicationController::initItem() {
    if (type_ == Cell::Invite) {
        searchCell_->setBtnState("view");
        const auto& neighbours = sharedMgr<AllianceExtMgr>().GetNeighborList();
        // The neighbours may not have come yet; the list is then shown as empty until their event
        // calls this again.
        return show(neighbours ? *neighbours : std::vector<int>{});
    }
    show(type_ == Cell::Application ? AllianceLogic::GetAllianceApplyList()
                                    : AllianceLogic::GetAllianceInviteList());
}

void AllianceApplicationController::show(const std::vector<int>& players) {
    // The text is set on each call, because the three tabs share one list and each has its own
    // words for an empty one.
    sayWhenEmpty(recycler("list_players"), i18n(emptyTextOf(type_)));
    std::vector<Cell::Data> rows;
    for (const int pid : players)
        rows.push_back({.type = type_, .pid = pid});
    rows_.show(std::move(rows));
}

// Accepts only text that is a whole number fitting an int. "12a" stops the parser before the end,
// and "99999999999" overflows; both bring up the tip, as empty text does, and no request is sent.
void AllianceApplicationController::sendSearchCmd(const std::string& text) {
    int pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return ErrHandle::PopupTip({.content = i18n("tip_invite_search_id")});
    // Remembered so that searchCallback can tell this search's answer from others.
    searchID_ = pid;
    sharedMgr<OtherMgr>().reqPlayerByID(pid);
}

// The event is shared, so an answer counts only if it names the player last searched for and the
// invite tab is still open. After searching for 12 and then 15, the answer for 12 is dropped
// without a word. Errors are passed on whatever the tab.
void AllianceApplicationController::searchCallback(int err, int playerID) {
    if (err == Err_None && playerID == searchID_ && type_ == Cell::Invite) {
        searchCell_->setBtnState("cancel");
        show({playerID});
        return;
    }
    if (err != Err_None) ErrHandle::Handle(err);
}

}  // namespace lantern
