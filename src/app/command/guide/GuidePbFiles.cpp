/*
 * Lists the one .pb file of the "Guide" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addGuidePbFiles(PbFileList& list) {
    list.add("Guide", {"StepStatePB.pb"});
}

}  // namespace lantern
