#pragma once

#include "app/config/Amounts.h"
#include "protocol/IdPair.h"
#include "sandbox/Player.h"
#include "sandbox/equipment/Armoury.pb.h"

namespace tutorial {
class StoreItemPB;
}

/// A player's equipment, as other families see it. Through `goods`, an equipment id stands for the spare
/// cards of that design: those that no hero wears and that hold no gem.
namespace lantern::sandbox::cards {

/// Null unless the player has it.
tutorial::EquipPB* find(Player& player, IdPair id);
/// The same, to look at only: the armoury is not saved again for it.
const tutorial::EquipPB* look(Player& player, IdPair id);
bool isSpare(const tutorial::EquipPB& card);
/// What the design and its gems add together.
Rates property(const Player& player, const tutorial::EquipPB& card);
/// The card as the store house carries it.
tutorial::StoreItemPB record(const tutorial::EquipPB& card);

// The client is told of both.

/// Refuses an id that is no equipment.
tutorial::EquipPB& add(Player& player, int equipID);
/// Refuses a card that the player does not have.
void drop(Player& player, IdPair cardID);
/// Refuses unless the player has a spare card of that design.
void removeSpare(Player& player, int equipID);

}  // namespace lantern::sandbox::cards
