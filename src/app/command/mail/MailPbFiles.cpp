/*
 * Lists the .pb files of the "Mail" module, with those for heroes, investigations and early
 * warnings among them.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addMailPbFiles(PbFileList& list) {
    list.add("Mail", {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BuffPB.pb", "BelongPB.pb",
                      "EquipPB.pb", "HeroData.pb", "InvestigatePB.pb", "EarlyWarningPB.pb", "MailPB.pb"});
}

}  // namespace lantern
