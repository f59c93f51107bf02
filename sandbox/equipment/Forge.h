#pragma once

#include "protocol/proto/MergeEquipPB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/queue/Jobs.h"

/// The smithy's work: crafting a card from materials, and combining four gems or materials into one of the
/// next grade. The crafting list is pushed whenever a job starts, ends or is cancelled.
namespace lantern::sandbox::forge {

/// The units of the request must make its recipe. A timed craft takes one free queue; an instant one pays the
/// gold of the wait and makes the card now, its colour drawn by the materials' odds.
void craft(Player& player, const tutorial::MergeEquipPB& request);
/// `productID` names what is made.
void combine(Player& player, int productID);

tutorial::MergeEquipListPB list(Player& player);
jobs::Kind jobKind();

}  // namespace lantern::sandbox::forge
