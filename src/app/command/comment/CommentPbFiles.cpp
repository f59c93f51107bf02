/*
 * Lists the one .pb file of the "Comment" module.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addCommentPbFiles(PbFileList& list) {
    list.add("Comment", {"AllianceMessageBoardPB.pb"});
}

}  // namespace lantern
