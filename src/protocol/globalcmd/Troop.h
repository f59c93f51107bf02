/*
 * Declares the commands for training, curing and dismissing troops. Pushes sit between the pairs,
 * so whether a request is odd or even changes along the list.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/TroopPB.pb.h"

namespace tutorial {
// A declaration is enough to name the type in a command; code that builds or reads the body must
// include the full definition.
class CityDataPB;
}

namespace lantern {

// A new job arrives as an unasked list (2 and 10) and counts arrive by 11; the replies carry only a result.
LANTERN_COMMAND(CMD_TROOP_MODULE, 1, CTS_TROOP_PRODUCT_DATA, tutorial::TroopProductDataPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 2, STC_TROOP_PRODUCT_DATA_BACK, tutorial::TroopProductDataPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 3, CTS_REQUEST_TROOP_PRODUCT, tutorial::TroopProductPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 4, STC_REQUEST_TROOP_PRODUCT_BACK, tutorial::TroopProductPB);
// This push shifts the parity: the next request is 6, answered by 7. The push at 8 shifts it back
// (9, then 10), and the one at 11 shifts it again (12, then 13).
LANTERN_COMMAND(CMD_TROOP_MODULE, 5, STC_TROOP_PRODUCT_FINISH, tutorial::TroopProductPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 6, CTS_CURE_TROOP, tutorial::CureTroopPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 7, STC_CURE_TROOP_BACK, tutorial::CureTroopPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 8, STC_CURE_TROOP_FINISH, tutorial::CureTroopPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 9, CTS_REQUEST_CURE_TROOP_LIST, tutorial::CureTroopListPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 10, STC_REQUEST_CURE_TROOP_LIST_BACK, tutorial::CureTroopListPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 11, STC_UPDATE_TROOP_CENTER, tutorial::CityDataPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 12, CTS_DISMISS_TROOP, tutorial::TroopProductPB);
LANTERN_COMMAND(CMD_TROOP_MODULE, 13, STC_DISMISS_TROOP_BACK, tutorial::TroopProductPB);

}  // namespace lantern
