#pragma once

namespace lantern {

/// The player's own alliance.
struct AllianceViewRoute {};
/// Where a player without an alliance joins or founds one.
struct AllianceCreateRoute {};
/// The window that tells what an alliance is good for.
struct NotJoinAllianceRoute {};
/// The main screen's button that helps every member who has asked.
struct AllianceHelpButtonRoute {};

}  // namespace lantern
