/*
 * Asks for the recharge offers, or orders one of them.
 */
#include "app/command/recharge/RechargeCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"

namespace lantern::RechargeCmd {

void registerallpbfiles() {
    registerpbformodule("Recharge");
}

void sendGetRechargeList() {
    send(CTS_RECHARGE_LIST);
}

void sendRecharge(int offerID) {
    // The offer's id goes in the id member of send's argument, so no protobuf message is built.
    send(CTS_MOREMONEY_RECHARGE, {.id = offerID});
}

}  // namespace lantern::RechargeCmd
