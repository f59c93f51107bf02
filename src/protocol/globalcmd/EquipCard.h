/*
 * Declares the commands of the equip-card family: putting equipment on and taking it off, merging
 * gems and equipment, and breaking equipment down. Each request from 1 to 11 has an odd number and
 * shares its message type with the reply, which has the next even number.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/EquipPB.pb.h"
#include "protocol/proto/MergeEquipPB.pb.h"
#include "protocol/proto/MergeGemPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_EQUIP_CARD, 1, CTS_REQUEST_EQUIP_CARD, tutorial::EquipCard);
LANTERN_COMMAND(CMD_EQUIP_CARD, 2, STC_REQUEST_EQUIP_CARD_BACK, tutorial::EquipCard);
LANTERN_COMMAND(CMD_EQUIP_CARD, 3, CTS_REQUEST_DOWN_EQUIP_CARD, tutorial::EquipCard);
LANTERN_COMMAND(CMD_EQUIP_CARD, 4, STC_REQUEST_DOWN_EQUIP_CARD_BACK, tutorial::EquipCard);
LANTERN_COMMAND(CMD_EQUIP_CARD, 5, CTS_MERGE_GEM, tutorial::MergeGemPB);
LANTERN_COMMAND(CMD_EQUIP_CARD, 6, STC_MERGE_GEM_BACK, tutorial::MergeGemPB);
LANTERN_COMMAND(CMD_EQUIP_CARD, 7, CTS_MERGE_EQUIP, tutorial::MergeEquipPB);
LANTERN_COMMAND(CMD_EQUIP_CARD, 8, STC_MERGE_EQUIP_BACK, tutorial::MergeEquipPB);
LANTERN_COMMAND(CMD_EQUIP_CARD, 9, CTS_BREAK_EQUIP, tutorial::BreakEquipData);
LANTERN_COMMAND(CMD_EQUIP_CARD, 10, STC_BREAK_EQUIP_BACK, tutorial::BreakEquipData);
LANTERN_COMMAND(CMD_EQUIP_CARD, 11, CTS_MERGE_EQUIP_LIST, tutorial::MergeEquipListPB);
LANTERN_COMMAND(CMD_EQUIP_CARD, 12, STC_MERGE_EQUIP_LIST_BACK, tutorial::MergeEquipListPB);
// Breaks the odd-even pattern: 13 goes from server to client with no request before it, and its
// body is the type that 9 and 10 use.
LANTERN_COMMAND(CMD_EQUIP_CARD, 13, STC_BREAK_DATA_BACK, tutorial::BreakEquipData);

}  // namespace lantern
