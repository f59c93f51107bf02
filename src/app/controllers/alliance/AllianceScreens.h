#pragma once

#include <optional>

#include "app/models/alliance/DeclareBattleRecord.h"

namespace lantern {

/// The player's own alliance.
struct AllianceViewRoute {};
/// One alliance's page; the own alliance's without an id.
struct AllianceInfoRoute {
    std::optional<int> aid{};
};
/// Where a player without an alliance joins or founds one.
struct AllianceCreateRoute {};
/// The window that tells what an alliance is good for.
struct NotJoinAllianceRoute {};
/// What the alliance sells to its members.
struct AllianceShopListRoute {};
/// One rally of the alliance, or a battle declared on it (`type` 2), with its members' troops.
struct AllianceBattleInfoRoute {
    int type = 1;
    DeclareBattleRecord data{};
};
/// The main screen's button that helps every member who has asked.
struct AllianceHelpButtonRoute {};
/// The other members' jobs that the player may help.
struct AllianceHelpRoute {};
/// The alliance's gift level and the gifts that wait for the player.
struct AllianceGiftRoute {};
/// The window that tells a member where alliance gifts come from.
struct AllianceMemGiftPopRoute {};
/// One alliance's battle record and rankings; the own alliance's without an id.
struct AlianceStaAndPropertyRoute {
    std::optional<int> aid{};
};
/// The members' cities, nearest first, to reinforce them.
struct AllianceSupportRoute {};

/// An alliance's message board; the own alliance's without an id.
struct AllianceReviewRoute {
    std::optional<int> aid{};
};
/// An alliance's members by rank; the own alliance's, where officers manage them, without an id.
struct AllianceMemberRoute {
    std::optional<int> aid{};
};

}  // namespace lantern
