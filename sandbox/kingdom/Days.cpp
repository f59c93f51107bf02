#include "sandbox/kingdom/Days.h"

#include "sandbox/Player.h"
#include "sandbox/player/ProfileState.pb.h"

namespace lantern::sandbox::kingdom {
namespace {

constexpr std::int64_t OneDay = 24 * 3600;
constexpr std::int64_t ShortestDay = 14 * 3600;
constexpr std::int64_t LongestDay = 18 * 3600;
/// While up, a lord was last seen up to this long before.
constexpr std::int64_t LongestAway = 40 * 60;

/// A well-spread number of the two, for drawing a lord's hours without a generator.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

std::int64_t floorMod(std::int64_t value, std::int64_t divisor) {
    const std::int64_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

Day::Day(std::uint64_t seed, int lordID)
    : mix_(mixed(seed * 6'700'417 + static_cast<std::uint64_t>(lordID))),
      rises_(static_cast<std::int64_t>(mix_ % OneDay)),
      awake_(ShortestDay + static_cast<std::int64_t>(mixed(mix_) % (LongestDay - ShortestDay))) {}

std::int64_t Day::sinceRising(std::int64_t moment) const {
    return floorMod(moment - rises_, OneDay);
}

bool Day::isAwake(std::int64_t moment) const {
    return sinceRising(moment) < awake_;
}

std::int64_t Day::nextRising(std::int64_t moment) const {
    return isAwake(moment) ? moment : moment + OneDay - sinceRising(moment);
}

std::int64_t Day::lastSeen(std::int64_t moment) const {
    const std::int64_t since = sinceRising(moment);
    if (since >= awake_) return moment - (since - awake_);
    // Each quarter of an hour of its day it was seen a different while before, never before it rose.
    const auto quarter = static_cast<std::uint64_t>((moment - since) / OneDay * 96 + since / 900);
    const auto away = static_cast<std::int64_t>(mixed(mix_ + quarter) % LongestAway);
    return moment - std::min(away, since);
}

void beSeen(Player& lord) {
    lord.state<ProfileState>().set_logintime(lord.now());
}

}  // namespace lantern::sandbox::kingdom
