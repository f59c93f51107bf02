/*
 * Lists RechargePB.pb under "Recharge", and "VIP" with no files.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addRechargePbFiles(PbFileList& list) {
    list.add("Recharge", {"RechargePB.pb"});
    list.add("VIP", {});
}

}  // namespace lantern
