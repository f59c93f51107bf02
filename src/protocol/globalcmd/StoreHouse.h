#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/SingleDataPB.pb.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_STORE_HOUSE, 1, CTS_REQUEST_ITEM_STORE_HOUSE, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 2, STC_REQUEST_ITEM_STORE_HOUSE_BACK, tutorial::StoreHouseMsg);
// Of these two notices of changed counts, the first may bring objects that the player did not hold.
LANTERN_COMMAND(CMD_STORE_HOUSE, 6, STC_USE_OR_ADD_OBJECT_BACK, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 8, STC_USE_UPDATE_OBJECT_BACK, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 9, CTS_REQUEST_USE_OBJECT, tutorial::UsePB);
LANTERN_COMMAND(CMD_STORE_HOUSE, 10, STC_REQUIST_USE_BOJECT_BACK, tutorial::UsePB);

// Codes that are taken, though this client neither sends nor hears them.
LANTERN_COMMAND(CMD_STORE_HOUSE, 3, CTS_ADD_ROLE_CARD_STORE_HOUSE_MAX_COUNT, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 4, STC_ADD_ROLE_CARD_STORE_HOUSE_MAX_COUNT_BACK, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 5, CTS_USE_OR_ADD_OBJECT, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 7, CTS_USE_UPDATE_OBJECT, tutorial::StoreHouseMsg);
LANTERN_COMMAND(CMD_STORE_HOUSE, 11, STC_UPDATA_MILITARY_POWER, tutorial::SingleDataPB);

}  // namespace lantern
