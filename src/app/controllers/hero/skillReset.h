#pragma once

#include "protocol/IdPair.h"

namespace lantern {

class Node;

/// Resets a hero's skill points with an owned reset item, waiting at `button` for the answer so that a
/// second tap cannot spend a second item. Without an item it offers to buy one and use it at once.
void resetSkillPoints(IdPair hero, const Node& button);

}  // namespace lantern
