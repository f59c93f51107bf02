/*
 * Lists the descriptor files of the two alliance modules. They share four files, such as
 * ObjectID.pb, which are still checked only once when both modules are registered.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addAlliancePbFiles(PbFileList& list) {
    list.add("AllianceBase", {"ObjectID.pb", "SingleDataPB.pb", "PlayerMessagePB.pb", "AllianceBasePB.pb",
                              "AllianceNotifyPB.pb"});
    list.add("AllianceLogic", {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "PlayerMessagePB.pb",
                               "AllianceLogic.pb", "AllianceShopPB.pb", "BadgePB.pb", "AllianceHelp.pb",
                               "AllianceMessageBoardPB.pb", "AllianceNotifyPB.pb", "AllianceThroneWarPB.pb"});
}

}  // namespace lantern
