/*
 * Keeps a player's equipment cards in the saved Armoury and tells the client of each card that
 * comes or goes. A card's id pairs its design with a serial from a counter shared by the world, so
 * two cards of one design stay apart. Both add and drop announce themselves with the same kind of
 * record, counted 1 or -1, and removeSpare chooses a card and leaves the rest to drop.
 */
#include "sandbox/equipment/Cards.h"

#include <algorithm>

#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::cards {

// The pointer leads into the armoury itself, so it must not be used after that card is dropped.
tutorial::EquipPB* find(Player& player, IdPair id) {
    for (tutorial::EquipPB& card : *player.state<Armoury>().mutable_cards()) {
        if (idPair(card.equipid()) == id) return &card;
    }
    return nullptr;
}

const tutorial::EquipPB* look(Player& player, IdPair id) {
    for (const tutorial::EquipPB& card : player.read<Armoury>().cards()) {
        if (idPair(card.equipid()) == id) return &card;
    }
    return nullptr;
}

// A card fresh from add is spare: it has no wearer and holds gem 0 in each slot.
bool isSpare(const tutorial::EquipPB& card) {
    return card.belonglist().empty() &&
           std::ranges::all_of(card.gemslot(),
                               [](const tutorial::GemSlotPB& slot) { return slot.gemid() == 0; });
}

Rates property(const Player& player, const tutorial::EquipPB& card) {
    std::vector<int> gems;
    for (const tutorial::GemSlotPB& slot : card.gemslot())
        gems.push_back(slot.gemid());
    // Empty slots go along as gem 0.
    return player.lookup<EquipGemLT>().cardProperty(card.equipid().objectid(), gems);
}

tutorial::StoreItemPB record(const tutorial::EquipPB& card) {
    tutorial::StoreItemPB entry;
    *entry.mutable_objectid() = card.equipid();
    entry.set_count(1);
    *entry.mutable_equipdata() = card;
    // The id already stands in `objectid`, so a reader of the record must take it from there.
    entry.mutable_equipdata()->clear_equipid();
    return entry;
}

tutorial::EquipPB& add(Player& player, int equipID) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    const std::optional<int> level = equipment.GetEquipLV(equipID);
    // Refused before a serial is used or a card added.
    require(level.has_value(), Err_Equip_Noexist);

    CardSerials& serials = player.world().shared<CardSerials>();
    serials.set_last(serials.last() + 1);
    tutorial::EquipPB& card = *player.state<Armoury>().add_cards();
    *card.mutable_equipid() = toMessage({equipID, serials.last()});
    card.set_lv(*level);
    // Empty slots are sent too: the client announces a gem only in a slot that it has seen empty.
    for (const auto& [index, row] : equipment.GemSlot()) {
        tutorial::GemSlotPB& slot = *card.add_gemslot();
        slot.set_index(index);
        slot.set_gemid(0);
    }
    // Announced as it is now: what a caller sets on the returned card afterwards is not in this
    // record.
    goods::announceAdded(player, record(card));
    return card;
}

void drop(Player& player, IdPair cardID) {
    auto& held = *player.state<Armoury>().mutable_cards();
    const auto card = std::ranges::find_if(
        held, [cardID](const tutorial::EquipPB& each) { return idPair(each.equipid()) == cardID; });
    require(card != held.end(), Err_Equip_Noexist);

    // Copied before the erase, which ends the card that `card` points to.
    tutorial::StoreItemPB loss = record(*card);
    loss.set_count(-1);
    held.erase(card);
    goods::announceAdded(player, loss);
}

void removeSpare(Player& player, int equipID) {
    const auto& held = player.read<Armoury>().cards();
    const auto spare = std::ranges::find_if(held, [equipID](const tutorial::EquipPB& card) {
        return card.equipid().objectid() == equipID && isSpare(card);
    });
    require(spare != held.end(), Err_Equip_Noexist);
    // The first match goes. Its id is passed by value, as drop erases the card it was read from;
    // `spare` is stale afterwards.
    drop(player, idPair(spare->equipid()));
}

}  // namespace lantern::sandbox::cards
