/*
 * Lists the one .pb file of the "Rank" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addRankingPbFiles(PbFileList& list) {
    list.add("Rank", {"RankingListPB.pb"});
}

}  // namespace lantern
