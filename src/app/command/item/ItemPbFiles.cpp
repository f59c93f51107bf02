/*
 * Lists the .pb files of "itemcenter", which include those for heroes, technology, armies and
 * buildings besides StoreHouse.pb.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addItemPbFiles(PbFileList& list) {
    list.add("itemcenter",
             {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb",
              "TechnologyPB.pb", "NamePB.pb", "ArmyPB.pb", "BuildPB.pb", "TroopPB.pb", "StoreHouse.pb"});
}

}  // namespace lantern
