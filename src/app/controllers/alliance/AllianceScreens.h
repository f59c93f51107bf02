#pragma once

namespace lantern {

/// The player's own alliance.
struct AllianceViewRoute {};
/// Where a player without an alliance joins or founds one.
struct AllianceCreateRoute {};
/// The window that tells what an alliance is good for.
struct NotJoinAllianceRoute {};
/// What the alliance sells to its members.
struct AllianceShopListRoute {};
/// The main screen's button that helps every member who has asked.
struct AllianceHelpButtonRoute {};

}  // namespace lantern
