/*
 * Binds this family's commands to their body types; the first three share the property list, the
 * last carries a single key and value.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/BuffPB.pb.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_BUFF_MODULE, 1, CTS_REQUEST_BUFF_PROPERTY_LIST, tutorial::BuffPropertyListPB);
// Also pushed whenever the list changes.
LANTERN_COMMAND(CMD_BUFF_MODULE, 2, STC_REQUEST_BUFF_PROPERTY_LIST_BACK, tutorial::BuffPropertyListPB);
LANTERN_COMMAND(CMD_BUFF_MODULE, 3, CTS_DEL_FREEWAR, tutorial::BuffPropertyListPB);
// Numbers are written out, not counted, so 5 may follow 3.
LANTERN_COMMAND(CMD_BUFF_MODULE, 5, STC_ADD_SHOPBUFF, tutorial::SingleDataPB);

}  // namespace lantern
