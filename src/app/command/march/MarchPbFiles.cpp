/*
 * Lists the .pb files of "Army", the module name that ArmyCmd registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addMarchPbFiles(PbFileList& list) {
    list.add("Army",
             {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "ArmyPB.pb", "BuildPB.pb", "MarchPB.pb"});
}

}  // namespace lantern
