#pragma once

#include <optional>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

/// Builds the equipment requests. The holder is a hero that wears a card, or a card that takes a gem.
namespace lantern::EquipCardCmd {

void registerallpbfiles();

void sendReqEquipCard(IdPair holder, IdPair held, int index);
/// Only a gem has a way of being taken out; with a shop entry, that way's tool is bought and spent at once.
void sendReqDownEquipCard(IdPair holder, IdPair held, int index,
                          std::optional<GemDown_Cate> way = std::nullopt,
                          std::optional<int> shopID = std::nullopt);
void sendMergeGem(int productID);
/// `materials` has one id for each unit.
void sendMergeEquip(int reelID, bool isInstant, const std::vector<int>& materials);
void sendBreakEquip(IdPair card);
void sendMergeEquipList();

}  // namespace lantern::EquipCardCmd
