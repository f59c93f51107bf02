#pragma once

#include <optional>
#include <string>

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

/// The gifts that the alliance's purchases have brought its members.
struct AllianceGiftRoute {};
/// The window that sends a gift to one member.
struct AllianceMemGiftRoute {
    std::string name{};
    int pid = 0;
};
/// The members' cities that the player may reinforce.
struct AllianceSupportRoute {};
/// The members' jobs that wait for help.
struct AllianceHelpRoute {};
/// An alliance's battle statistics; the own alliance's without an id.
struct AllianceStatisticsRoute {
    std::optional<int> aid{};
};
/// An alliance's message board; the own alliance's without an id.
struct AllianceReviewRoute {
    std::optional<int> aid{};
};
/// An alliance's members by rank; the own alliance's, where officers manage them, without an id.
struct AllianceMemberRoute {
    std::optional<int> aid{};
};

}  // namespace lantern
