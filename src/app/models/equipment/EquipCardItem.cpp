/*
 * Copies a card's level, places of use and gems out of the server's record, and asks the gem table
 * for their joint effect.
 */
#include "app/models/equipment/EquipCardItem.h"

#include "app/config/equipment/EquipGemLT.h"
#include "app/models/ModuleMgr.h"

namespace lantern {

EquipCardItem::EquipCardItem(IdPair id, const tutorial::EquipPB& data) : id_(id) {
    update(data);
}

void EquipCardItem::update(const tutorial::EquipPB& data) {
    lv_ = data.lv();
    belongList_.assign(data.belonglist().begin(), data.belonglist().end());
    for (const tutorial::GemSlotPB& gemSlot : data.gemslot())
        slot_[gemSlot.index()] = gemSlot.gemid();
}

Rates EquipCardItem::GetProperty() const {
    // Empty slots pass on their 0, so the table gets one entry for each known slot, in slot order.
    std::vector<int> gems;
    for (const auto& [index, gemID] : slot_)
        gems.push_back(gemID);
    return lookup<EquipGemLT>().cardProperty(id_.ObjectID, gems);
}

}  // namespace lantern
