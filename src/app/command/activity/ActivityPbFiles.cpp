/*
 * Lists the descriptor files that registering "Activity" checks.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addActivityPbFiles(PbFileList& list) {
    list.add("Activity", {"GameTask.pb", "RoulettePB.pb", "SingleDataPB.pb", "MiracleEventPB.pb"});
}

}  // namespace lantern
