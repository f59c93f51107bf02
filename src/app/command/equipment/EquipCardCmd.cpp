/*
 * Builds the requests that place cards and gems, take them off, merge them and break them. Placing
 * and removing share one helper, so both name holder, held card and index in the same fields;
 * removal then adds its optional extras. Each sender fills a fresh message and passes it on with
 * its own command code.
 */
#include "app/command/equipment/EquipCardCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/EquipCard.h"

namespace lantern::EquipCardCmd {
namespace {

tutorial::EquipCard placement(IdPair holder, IdPair held, int index) {
    tutorial::EquipCard request;
    *request.mutable_rolecardid() = toMessage(holder);
    *request.mutable_equipid() = toMessage(held);
    request.set_index(index);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("EquipCard");
}

void sendReqEquipCard(IdPair holder, IdPair held, int index) {
    send(CTS_REQUEST_EQUIP_CARD, placement(holder, held, index));
}

void sendReqDownEquipCard(IdPair holder, IdPair held, int index, std::optional<GemDown_Cate> way,
                          std::optional<int> shopID) {
    tutorial::EquipCard request = placement(holder, held, index);
    // Without a way the field stays unset, so no kind of removal is named by accident.
    if (way) request.set_gemdowntype(static_cast<int>(*way));
    // The buy flag and the shop entry are set together, so neither goes out without the other.
    if (shopID) {
        request.set_buy(true);
        request.set_shopid(*shopID);
    }
    send(CTS_REQUEST_DOWN_EQUIP_CARD, request);
}

void sendMergeGem(int productID) {
    tutorial::MergeGemPB request;
    request.set_gemid(productID);
    send(CTS_MERGE_GEM, request);
}

void sendMergeEquip(int reelID, bool isInstant, const std::vector<int>& materials) {
    tutorial::MergeEquipPB request;
    request.set_reelid(reelID);
    request.set_isinstant(isInstant);
    // Duplicates are not summed: {7, 7, 9} gives three entries, 7, 7 and 9, with the value 1 each.
    for (const int materialID : materials) {
        tutorial::SingleDataPB& unit = *request.add_item();
        unit.set_key(materialID);
        unit.set_value(1);
    }
    send(CTS_MERGE_EQUIP, request);
}

void sendBreakEquip(IdPair card) {
    tutorial::BreakEquipData request;
    *request.mutable_equipid() = toMessage(card);
    send(CTS_BREAK_EQUIP, request);
}

void sendMergeEquipList() {
    send(CTS_MERGE_EQUIP_LIST);
}

}  // namespace lantern::EquipCardCmd
