#pragma once

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"
#include "sandbox/Player.h"

/// Cards on heroes and gems in cards. Every change reaches the client as the card's record, with all three
/// gem slots, and a change of what a hero wears also as the hero's.
namespace lantern::sandbox::outfitting {

/// Within the slot's type, the hero's category and the card's requirements. A card that another hero wears is
/// taken off that one first, and a card in the slot makes way.
void wear(Player& player, IdPair heroID, IdPair cardID, int slot);
void takeOff(Player& player, IdPair heroID, IdPair cardID, int slot);

/// Into an empty gem slot, from the bag.
void inlay(Player& player, IdPair cardID, int gemID, int slot);
/// Back to the bag by a tool up to its level, owned or bought with `shopID`; the free way breaks the gem.
void removeGem(Player& player, IdPair cardID, int gemID, int slot, GemDown_Cate way,
               std::optional<int> shopID);

/// A card that no hero wears leaves its gems and the materials of its recipe, of colours drawn by its own.
void breakUp(Player& player, IdPair cardID);

}  // namespace lantern::sandbox::outfitting
