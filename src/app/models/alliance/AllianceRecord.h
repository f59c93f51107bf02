#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "protocol/proto/AllianceBasePB.pb.h"

namespace lantern {

/// Shared, because the own alliance's member list and the cache by player hold the same records.
using AllianceMember = std::shared_ptr<const tutorial::AllianceMemberPB>;
using AllianceMembers = std::vector<AllianceMember>;

/// A cached alliance. Each list is absent until it has been fetched.
struct AllianceRecord {
    tutorial::AllianceInfoPB info;
    std::optional<AllianceMembers> memberlist;
    // The ids of the players who have applied, are invited and are blocked.
    std::optional<std::vector<int>> applylist;
    std::optional<std::vector<int>> invitelist;
    std::optional<std::vector<int>> blacklist;
};

}  // namespace lantern
