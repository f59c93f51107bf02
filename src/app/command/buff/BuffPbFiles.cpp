/*
 * Lists the descriptor files that registering "Buff" checks.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addBuffPbFiles(PbFileList& list) {
    list.add("Buff", {"ObjectID.pb", "TimeInfoPB.pb", "BuffPB.pb"});
}

}  // namespace lantern
