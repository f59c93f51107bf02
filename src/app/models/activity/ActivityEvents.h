#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern::ViewEventEnum {

/// The events of one kind, or the offer for rating the game, have arrived.
struct event_solo_event_data {
    soloType kind;
};

}  // namespace lantern::ViewEventEnum
