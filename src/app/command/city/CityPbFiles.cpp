/*
 * Lists the descriptor files of two city modules. All four "architect" files also belong to
 * "citybuilding".
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addCityPbFiles(PbFileList& list) {
    list.add("citybuilding", {"ObjectID.pb", "PrisonPB.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb",
                              "NamePB.pb", "ArmyPB.pb", "BuildPB.pb"});
    list.add("architect", {"ObjectID.pb", "TimeInfoPB.pb", "ArmyPB.pb", "BuildPB.pb"});
}

}  // namespace lantern
