/*
 * Lists the .pb files of two modules: "Notity", which OtherCmd registers, and "Player", which
 * PlayerCmd registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addPlayerPbFiles(PbFileList& list) {
    list.add("Notity", {"ObjectID.pb", "NotityDataPB.pb", "SingleDataPB.pb", "PlayInfoPB.pb"});
    list.add("Player",
             {"ObjectID.pb", "NamePB.pb", "SingleDataPB.pb", "PlayInfoPB.pb", "PushDataPB.pb", "DailyPB.pb"});
}

}  // namespace lantern
