/*
 * Lists the .pb files of the "TimeUpdate" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addQueuePbFiles(PbFileList& list) {
    list.add("TimeUpdate", {"ObjectID.pb", "TimeInfoPB.pb", "TimeUpdatePB.pb"});
}

}  // namespace lantern
