#pragma once

#include "sandbox/Player.h"

namespace lantern::sandbox::items {

/// Does what `count` of a pack, chest or buff item do, without taking them from the bag. Refuses an item that
/// has no effect of its own, such as a speed-up or a teleport.
void apply(Player& player, int itemID, int count);

}  // namespace lantern::sandbox::items
