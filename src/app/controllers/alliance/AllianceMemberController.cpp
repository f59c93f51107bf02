/*
 * Builds one flat list of rows, heads and members mixed, from the cached member list, and rebuilds
 * it whole on a change. initItemCellType is the source of the rows both for the first display and
 * for a refresh. Two signals lead to a refresh: a view event, and an event of the alliance manager
 * that names this alliance.
 */
#include "app/controllers/alliance/AllianceMemberController.h"

#include "app/constant/AllianceDefine.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {

namespace {

// The order here is the order of the groups on the screen.
constexpr std::array posts{AORG_APOS_PRESIDENT, AORG_APOS_VICEPRESIDENT, AORG_APOS_ELITE, AORG_APOS_MEMBER};

}  // namespace

// Without an id the own alliance's is taken, or 0 when there is none.
AllianceMemberController::AllianceMemberController(std::optional<int> aid, Type layerTypeCate)
    : SimpleControllerBase("alliance_member_list.json"),
      aid_(aid.value_or(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0))),
      layerType_(layerTypeCate) {}

std::vector<MemberListEntry> AllianceMemberController::initItemCellType(int aid, Type mode) {
    const AllianceMembers* members = AllianceLogic::GetAllianceMemberList(aid);
    std::vector<MemberListEntry> entries;
    for (const int post : posts) {
        entries.push_back({.post = post});
        // Goes on with the next rank instead of leaving the loop, so the remaining heads are still
        // added while no list is cached.
        if (!members) continue;
        // A local list, which may be sorted in place and emptied by the moves below without
        // disturbing the cached one.
        AllianceMembers holders = AllianceLogic::GetMembersByPost(post, *members);
        AllianceLogic::GetMemberSortByTime(holders);
        for (AllianceMember& member : holders)
            entries.push_back({.post = post, .member = std::move(member), .mode = mode});
    }
    return entries;
}

void AllianceMemberController::viewDidLoad() {
    setTitle(i18n("alliance_member_title"));
    rows_.bind(recycler("list_members"));
    rows_.show(initItemCellType(aid_, layerType_));
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_refresh_alliancemember_list&) { refreshListView(); });
    listen(sharedMgr<AllianceBaseMgr>(), [this](const AllianceEvent& event) {
        if (event.aid == aid_) refreshListView();
    });
}

/// Rows of members who have left go, and the rest keep the place that the player has scrolled to.
void AllianceMemberController::refreshListView() {
    rows_.update(initItemCellType(aid_, layerType_));
}

}  // namespace lantern
