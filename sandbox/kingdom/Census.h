#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sandbox/World.h"

namespace lantern::sandbox::kingdom {

/// The kingdom in numbers, as one player sees it: for tests and the driver.
struct Census {
    std::int64_t lords = 0;
    /// Founded and with members.
    std::int64_t alliances = 0;
    /// Of the player's alliance; 0 without one.
    std::int64_t allianceMembers = 0;
    /// Away from their cities, by what they do: "attack", "hunt", "gather", "occupy", "camp", "scout",
    /// "reinforce", "trade", "rally", "rallyJoin", "home".
    std::map<std::string, std::int64_t> marches;
    /// Since the kingdom began.
    std::int64_t battles = 0;
    /// In the player's mailbox.
    std::int64_t reports = 0;
    std::int64_t power = 0;
    /// Idle and wounded.
    std::int64_t troops = 0;

    /// One line of JSON, the keys in this order.
    std::string line() const;
};

/// Inside a transaction.
Census census(World& world, int playerID);

}  // namespace lantern::sandbox::kingdom
