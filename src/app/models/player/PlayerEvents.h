#pragma once

#include <string>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// An object event of PlayerMgr: the player's amount of something has changed.
struct GoodsEvent {
    int ObjectID = 0;
    int PrivateID = 0;
};

/// From PlayerMgr: the player has been renamed.
struct PlayerEvent {
    OperateType type = OperateType::CHANGE;
    std::string newName;
};

/// From OtherMgr: a player's public record has arrived or changed.
struct OtherPlayerEvent {
    OperateType type = OperateType::CHANGE;
    int PlayerID = 0;
};

/// An object event of OtherMgr: a city's public record has arrived.
struct OtherCityEvent {
    int ObjectID = 0;
    int PrivateID = 0;
};

namespace ViewEventEnum {

struct event_push_set_back {};

struct event_dailylogindata_success {
    DailyLoginCate cate;
};

struct event_other_city_data_receive {};

struct event_search_playerinfo_success {
    int err = 0;
    int playerID = 0;
};

}  // namespace ViewEventEnum

}  // namespace lantern
