#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// From WorldMapMgr, for every tile received, once it is stored.
struct BlockEvent {
    OperateType type = OperateType::CHANGE;
    WorldPoint point;
};

namespace ViewEventEnum {

/// After each batch of tiles: those on which something stands, and those that have become empty.
struct event_worldmap_data {
    std::vector<WorldPoint> pointList;
};

/// A march is no longer listed on a tile that it left or was heading for.
struct event_march_stop {
    int armyID = 0;
    int queueID = 0;
};

struct event_move_city {
    IdPair cityID;
    WorldPoint point;
    WorldPoint fromPoint;
};

/// The scouts have been sent.
struct event_investigate_success {
    WorldPoint point;
};

/// The list of favourite sites has arrived.
struct event_collect_list_arrived {};

/// The enemy list has arrived.
struct event_enemy_list_arrived {};

/// A favourite site has been removed.
struct event_refresh_collect_list {};

/// An enemy has been removed.
struct event_refresh_enemy_list {};

}  // namespace ViewEventEnum
}  // namespace lantern
