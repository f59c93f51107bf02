#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/config/alliance/AllianceRules.h"
#include "app/models/alliance/AllianceRecord.h"

/// Questions about membership, answered from AllianceBaseMgr's caches. Rights and limits are in
/// AllianceRules.h.
namespace lantern::AllianceLogic {

/// False too until the own member record has arrived.
bool CheckCurrPlayerInAlliance();
/// The lines that tell a player without an alliance what one is good for.
std::vector<std::string> GetJoinAllianceBenfit();

/// Of the own alliance if none is given; null while the list is not held. An unknown alliance is asked for.
const AllianceMembers* GetAllianceMemberList(std::optional<int> aid = std::nullopt);
AllianceMembers GetMembersByPost(int post, const AllianceMembers& memberlist);
/// The players who have applied to the own alliance.
std::vector<int> GetAllianceApplyList();
/// The players whom it has invited.
std::vector<int> GetAllianceInviteList();
/// Whether the own player has applied to this alliance.
bool CheckAllianceIsInApplyList(int aid);
/// Whether the alliance is known to block a player, the own if none is given.
bool CheckAllianceBlockList(int aid, std::optional<int> pid = std::nullopt);

/// The latest login first.
void GetMemberSortByTime(AllianceMembers& members);

template <class Row>
void GetMemberSortByDistance(std::vector<Row>& data) {
    std::ranges::stable_sort(data, {}, &Row::distance);
}

template <class Row>
void GetMemberSortByRestime(std::vector<Row>& data) {
    std::ranges::stable_sort(data, {}, &Row::moveTime);
}

}  // namespace lantern::AllianceLogic
