/*
 * Lists LoginPB.pb as the one file of the "login" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addGeneralPbFiles(PbFileList& list) {
    list.add("login", {"LoginPB.pb"});
}

}  // namespace lantern
