/*
 * Lists the .pb files of the "ResearchInstitute" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addResearchPbFiles(PbFileList& list) {
    list.add("ResearchInstitute", {"ObjectID.pb", "TimeInfoPB.pb", "TechnologyPB.pb"});
}

}  // namespace lantern
