/*
 * Binds this family's commands 1 to 5 to their body types; a request and its reply share one, the
 * list for 1 and 2, a single entry for 3 and 4.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_BLESSING_GIFTS_MODULE, 1, CTS_REQUEST_BLESSING_GIFTS_LIST, tutorial::BlessingGiftsListPB);
LANTERN_COMMAND(CMD_BLESSING_GIFTS_MODULE, 2, STC_REQUEST_BLESSING_GIFTS_LIST_BACK,
                tutorial::BlessingGiftsListPB);
LANTERN_COMMAND(CMD_BLESSING_GIFTS_MODULE, 3, CTS_GET_BLESSING_GIFTS_REWARD, tutorial::BlessingGiftsPB);
LANTERN_COMMAND(CMD_BLESSING_GIFTS_MODULE, 4, STC_GET_BLESSING_GIFTS_REWARD_BACK, tutorial::BlessingGiftsPB);
// Carries no body, so its arrival is the whole message.
LANTERN_COMMAND(CMD_BLESSING_GIFTS_MODULE, 5, STC_NEW_BLESSING_GIFTS, NoBody);

}  // namespace lantern
