#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// From EquipCardMgr, as an object event and as a module event: a card's level, wearer or gems have changed.
struct EquipEvent {
    OperateType type = OperateType::CHANGE;
    int ObjectID = 0;
    int PrivateID = 0;
};

namespace ViewEventEnum {

struct event_combine_gem_success {};

/// A card was crafted at once, or a crafting job is gone, whether finished or cancelled.
struct event_merge_equipment_success {
    int reelID = 0;
};

/// A recipe was picked in the recipe book: its material units, top first, for the forge's places.
struct event_recipes {
    std::vector<int> list;
};

}  // namespace ViewEventEnum

}  // namespace lantern
