/*
 * Shows two lists of alliance ids behind two tabs, applications and invitations. Requests go to
 * the shared alliance manager, and refresh events make the view read the manager's lists again, so
 * the requests themselves return no rows here. Before a list is shown, empty ids are dropped and
 * only the last rows are kept.
 */
#include "app/views/alliance/PlayerApplyAndInviteView.h"

#include <algorithm>

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBar.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {

namespace {

/// Twice the page of ten that the lists were written for.
constexpr std::size_t shownRows = 20;

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

/// The last ones, in the order the server sent them.
std::vector<int> lastRows(const std::vector<int>& aids) {
    std::vector<int> rows;
    // Zero ids are dropped before the rows are counted, so they never take the place of a real
    // alliance.
    std::ranges::copy_if(aids, std::back_inserter(rows), [](int aid) { return aid != 0; });
    // The surplus goes from the front: of 25 ids the first 5 are erased and 20 remain. The size
    // check keeps the iterator arithmetic inside the vector.
    if (rows.size() > shownRows) rows.erase(rows.begin(), rows.end() - shownRows);
    return rows;
}

}  // namespace

/// The player's applications, and the invitations received.
class PlayerApplyAndInviteTabs : public TabBar {
public:
    PlayerApplyAndInviteTabs()
        : TabBar("tab_apply_invite.json", {{"btn_apply", &Titles::title1}, {"btn_invite", &Titles::title2}}) {
    }

    void switchTab(int tag) { choose(tag); }
};

PlayerApplyAndInviteView::PlayerApplyAndInviteView() : LayoutView("tab_apply_invite_bk.json") {
    tabs_ = &widget("panel_sub_tabs").add<PlayerApplyAndInviteTabs>();
    tabs_->setTitle({.title1 = i18n("apply"),
                     .title2 = i18n("alliance_received_invites"),
                     .listener = [this](int tag) { showTab(tag); }});
    // Rows are bound and listeners set before the first tab is chosen and the requests go out, so
    // an answer finds the lists ready.
    applications_.bind(recycler("list_apply"));
    invitations_.bind(recycler("list_invite"));
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_applylist&) { showApplications(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_invitelist&) { showInvitations(); });
    tabs_->switchTab(applyTab);
    // Both lists are asked for at the start, whichever tab is open; changing tabs later asks again
    // for the one being shown.
    alliances().ReqPlayerApplyList();
    alliances().ReqPlayerInviteList();
}

void PlayerApplyAndInviteView::showTab(int tag) {
    recycler("list_apply").setVisible(tag == applyTab);
    recycler("list_invite").setVisible(tag == inviteTab);
    if (tag == applyTab)
        alliances().ReqPlayerApplyList();
    else
        alliances().ReqPlayerInviteList();
}

void PlayerApplyAndInviteView::showApplications() {
    // A null list means there is nothing to show yet, so the rows stay as they are. An empty list
    // does reach the rows and clears them.
    if (const std::vector<int>* applied = alliances().GetPlayerApplyList())
        applications_.show(lastRows(*applied));
}

void PlayerApplyAndInviteView::showInvitations() {
    if (const std::vector<int>* invited = alliances().GetPlayerInviteList())
        invitations_.show(lastRows(*invited));
}

}  // namespace lantern
