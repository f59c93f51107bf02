/*
 * Declares the shop's commands: its goods, buying, and getting and using a speed item, all with
 * ShopPB in both directions, then adding items and the recharge list. Each even number answers the
 * odd one before it.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/RechargePB.pb.h"
#include "protocol/proto/ShopPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_SHOP_MODULE, 1, CTS_REQUEST_SHOP_DATA, tutorial::ShopPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 2, STC_REQUEST_SHOP_DATA_BACK, tutorial::ShopPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 3, CTS_REQUEST_SHOP_BUY, tutorial::ShopPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 4, STC_REQUEST_SHOP_BUY_BACK, tutorial::ShopPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 5, CTS_GET_AND_USE_SPEED_ITEM, tutorial::ShopPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 6, STC_GET_AND_USE_SPEED_ITEM_BACK, tutorial::ShopPB);
// For developers, and refused unless the server allows it.
LANTERN_COMMAND(CMD_SHOP_MODULE, 7, CTS_REQUEST_ADD_ITEM, tutorial::RewardListPB);
LANTERN_COMMAND(CMD_SHOP_MODULE, 8, STC_REQUEST_ADD_ITEM_BACK, tutorial::RewardListPB);
// Needs no argument; the reply brings the list in a type from RechargePB, not ShopPB.
LANTERN_COMMAND(CMD_SHOP_MODULE, 9, CTS_RECHARGE_LIST, NoBody);
// Also pushed after a payment.
LANTERN_COMMAND(CMD_SHOP_MODULE, 10, STC_RECHARGE_LIST_BACK, tutorial::RechargeListPB);

}  // namespace lantern
