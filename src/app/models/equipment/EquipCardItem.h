#pragma once

#include <map>
#include <vector>

#include "app/config/Amounts.h"
#include "protocol/IdPair.h"
#include "protocol/proto/EquipPB.pb.h"

namespace lantern {

/// One piece of equipment, the player's own or one that another player's hero wears.
class EquipCardItem {
public:
    EquipCardItem(IdPair id, const tutorial::EquipPB& data);

    /// A gem slot that the record leaves out keeps its gem.
    void update(const tutorial::EquipPB& data);

    IdPair id() const { return id_; }
    int lv() const { return lv_; }
    /// Where it is in use; empty while it is free.
    const std::vector<tutorial::BelongPB>& belongList() const { return belongList_; }
    /// Gem slot, from 1 → the gem in it, or 0.
    const std::map<int, int>& slot() const { return slot_; }

    /// What the design and its gems add together.
    Rates GetProperty() const;

private:
    IdPair id_;
    int lv_ = 0;
    std::vector<tutorial::BelongPB> belongList_;
    std::map<int, int> slot_;
};

}  // namespace lantern
