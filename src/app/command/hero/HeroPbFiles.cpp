/*
 * Lists the .pb files of the "Hero" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addHeroPbFiles(PbFileList& list) {
    list.add("Hero", {"ObjectID.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb"});
}

}  // namespace lantern
