#pragma once

#include <memory>

#include "protocol/WorldPoint.h"

namespace lantern {

class BlockData;

namespace ViewEventEnum {

/// A squad has begun or ended its attack on a block.
struct event_change_monster_status {
    enum class Status { idle, attack };

    WorldPoint targetPoint;
    WorldPoint outPoint;
    Status status = Status::idle;
};

/// The player has given up the new player's protection, and this is the block of the city it covered.
struct event_delete_new_protect {
    std::shared_ptr<const BlockData> citydata;
};

}  // namespace ViewEventEnum
}  // namespace lantern
