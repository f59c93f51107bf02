/*
 * Lists the protocol files under the module name that `ShopCmd` registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addShopPbFiles(PbFileList& list) {
    list.add("Shop", {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "ShopPB.pb"});
}

}  // namespace lantern
