#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// From HeroMgr: a hero has changed. A new post is only an object event; the rest is a module event as well.
struct HeroEvent {
    OperateType type = OperateType::CHANGE;
    int ObjectID = 0;
    int PrivateID = 0;
};

/// From HeroMgr: the heroes of another player, or one of them, have come.
struct OtherHeroesEvent {
    int playerID = 0;
};

namespace ViewEventEnum {

struct event_relive_hero_success {};

}  // namespace ViewEventEnum

}  // namespace lantern
