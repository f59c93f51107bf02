/*
 * Lists the protocol files of three modules, under the names that `CollectSiteCmd` and
 * `WorldMapCmd` register.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addWorldPbFiles(PbFileList& list) {
    list.add("CollectSite", {"CollectSitePB.pb", "SingleDataPB.pb", "PlayInfoPB.pb"});
    list.add("Investigate",
             {"ObjectID.pb", "SingleDataPB.pb", "BuffPB.pb", "HeroData.pb", "InvestigatePB.pb"});
    list.add("WorldMap", {"ObjectID.pb", "SingleDataPB.pb", "MarchPB.pb", "WorldMapPB.pb"});
}

}  // namespace lantern
