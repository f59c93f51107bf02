#pragma once

#include <optional>
#include <string>

namespace tutorial {
class AllianceInfoPB;
}

namespace lantern {
class Node;
}

/// What the alliance screens draw alike of an alliance's record.
namespace lantern::allianceLook {

/// Empties the panel and centres the alliance's badge in it.
void showBadge(Node& panel, const tutorial::AllianceInfoPB& info);
/// "Language: ENGLISH", when the record names a language that the game knows.
std::optional<std::string> languageLine(const tutorial::AllianceInfoPB& info);
/// A rally's player as "[TAG]name", or by id until the player's record has come (it is asked for).
std::string playerWithTag(int playerID);

}  // namespace lantern::allianceLook
