/*
 * Answers membership questions from the records that AllianceBaseMgr holds, and sorts or filters
 * member lists. A record or list that is not held yields false, null or an empty list, so callers
 * cannot tell "no" from "not known yet".
 */
#include "app/logic/alliance/AllianceLogic.h"

#include <functional>
#include <iterator>

#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"

namespace lantern::AllianceLogic {
namespace {

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

// `list` picks which optional list of the own alliance is read, so applications and invitations
// share one path. The result is a copy.
std::vector<int> ownList(std::optional<std::vector<int>> AllianceRecord::*list) {
    const AllianceRecord* alliance = alliances().GetAllianceInfo();
    if (!alliance) return {};
    return (alliance->*list).value_or(std::vector<int>{});
}

}  // namespace

bool CheckCurrPlayerInAlliance() {
    // A missing ID and an ID of 0 both count as having no alliance.
    return alliances().GetAllianceID().value_or(0) > 0;
}

std::vector<std::string> GetJoinAllianceBenfit() {
    return {i18n("alliance_can_get_alliance_task"), i18n("alliance_can_buy_allianceshop_items"),
            i18n("alliance_can_get_alliancemember_help"), i18n("alliance_can_get_firstrecharge_freegipt")};
}

const AllianceMembers* GetAllianceMemberList(std::optional<int> aid) {
    const AllianceRecord* alliance = alliances().GetAllianceInfoByAID(aid);
    // Points into the alliance's record, so it lasts no longer than the list there.
    return alliance && alliance->memberlist ? &*alliance->memberlist : nullptr;
}

AllianceMembers GetMembersByPost(int post, const AllianceMembers& memberlist) {
    AllianceMembers holders;
    // Keeps the order of memberlist, so a list sorted beforehand yields sorted holders.
    std::ranges::copy_if(memberlist, std::back_inserter(holders),
                         [post](const AllianceMember& member) { return member->post() == post; });
    return holders;
}

std::vector<int> GetAllianceApplyList() {
    return ownList(&AllianceRecord::applylist);
}

std::vector<int> GetAllianceInviteList() {
    return ownList(&AllianceRecord::invitelist);
}

bool CheckAllianceIsInApplyList(int aid) {
    const std::vector<int>* applications = alliances().cachedApplyList();
    // These are the own player's applications, unlike GetAllianceApplyList, which reads those made
    // to the own alliance.
    return applications && std::ranges::count(*applications, aid) > 0;
}

bool CheckAllianceBlockList(int aid, std::optional<int> pid) {
    const AllianceRecord* alliance = alliances().cachedAlliance(aid);
    if (!alliance || !alliance->blacklist) return false;
    return std::ranges::count(*alliance->blacklist, pid.value_or(sharedMgr<PlayerMgr>().GetPlayerid())) > 0;
}

void GetMemberSortByTime(AllianceMembers& members) {
    // A stable sort, so members with equal login times keep the order they had.
    std::ranges::stable_sort(members, std::greater{}, &tutorial::AllianceMemberPB::logintime);
}

}  // namespace lantern::AllianceLogic
