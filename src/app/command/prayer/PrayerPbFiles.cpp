/*
 * Lists the .pb files of the "BlessingGifts" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addPrayerPbFiles(PbFileList& list) {
    list.add("BlessingGifts", {"BlessingGiftsPB.pb", "MoonBayPB.pb", "SingleDataPB.pb"});
}

}  // namespace lantern
