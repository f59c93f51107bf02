#pragma once

#include <optional>
#include <string>

namespace lantern {

// Who holds what on the world map, and how it looks.

/// How the player stands to whoever holds something on the world map.
enum class Relation { own, allied, other };

bool isOwn(int playerID);
/// Allied only through an alliance whose id is known and not 0; a player whose record has not arrived is
/// another.
Relation relationTo(int playerID);
/// The object's picture without its ending, which also names its layout and frames on the map.
std::string iconOf(int objectID);
/// The model of a lord's city of that level, which names its picture and its layout on the map.
std::optional<std::string> cityModel(int level);
/// A lord's profile, with the heroes asked for.
void showPlayer(int playerID);

}  // namespace lantern
