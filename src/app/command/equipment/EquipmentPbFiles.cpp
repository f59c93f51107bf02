/*
 * Lists the .pb files of "EquipCard", the module name that EquipCardCmd registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addEquipmentPbFiles(PbFileList& list) {
    list.add("EquipCard", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "MergeGemPB.pb",
                           "MergeEquipPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb"});
}

}  // namespace lantern
