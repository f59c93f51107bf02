/*
 * Lists the protocol files under the module name that `TroopCmd` registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addTroopPbFiles(PbFileList& list) {
    list.add("Troop", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "TroopPB.pb"});
}

}  // namespace lantern
