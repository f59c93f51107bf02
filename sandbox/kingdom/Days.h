#pragma once

#include <cstdint>

namespace lantern::sandbox {
class Player;
}

namespace lantern::sandbox::kingdom {

/// A lord's own day, as a player keeps one: it rises at an hour of its own and stays up fourteen to
/// eighteen hours, taking its turns and talking while it is up and resting while it sleeps. Its hours come
/// from the kingdom's seed and its id, so they cost no record and stay the same however often the kingdom
/// starts again.
class Day {
public:
    Day(std::uint64_t seed, int lordID);

    bool isAwake(std::int64_t moment) const;
    /// `moment` itself while it is up.
    std::int64_t nextRising(std::int64_t moment) const;
    /// When a player would last have seen it: a little while ago while it is up, as it comes and goes
    /// between its turns; when it went to bed while it sleeps.
    std::int64_t lastSeen(std::int64_t moment) const;

private:
    /// Seconds into its day, which begins as it rises.
    std::int64_t sinceRising(std::int64_t moment) const;

    std::uint64_t mix_;
    std::int64_t rises_;
    std::int64_t awake_;
};

/// What a lord does shows it about: its last login is now.
void beSeen(Player& lord);

}  // namespace lantern::sandbox::kingdom
