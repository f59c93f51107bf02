#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/constant/Language.h"
#include "base/Random.h"

namespace lantern::sandbox {
class World;
}

namespace lantern::sandbox::kingdom {

/// What a line of the phrase book may name: the speaker, its city and alliance, a fellow member, and the
/// player it answers or writes to. A line that names what the speaker lacks is not said.
struct Details {
    std::string name;
    std::string city;
    std::string alliance;
    std::string fellow;
    std::string player;
};

/// Those who hear a line: an alliance's or a player's id, or the kingdom's channel.
inline constexpr int KingdomChannel = 0;

/// The speaker's details, with a fellow of its alliance drawn from `chance`, and the player it speaks to.
Details detailsOf(World& world, Random& chance, int lordID, std::optional<int> playerID = std::nullopt);

/// A line of the kind whose keys begin with `prefix`, in `language`, with the details woven in: never one
/// the lord said today, nor one the audience heard today. Empty when a few tries find no such line. A
/// `key` given is the line's key.
std::string say(World& world, Random& chance, std::string_view prefix, Language language, int lordID,
                int audience, const Details& details, std::string* key = nullptr);

/// The line of `key`, with the details woven in.
std::string fill(World& world, const std::string& key, Language language, const Details& details);

}  // namespace lantern::sandbox::kingdom
