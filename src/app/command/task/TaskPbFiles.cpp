/*
 * Lists the protocol files under the module name that `TaskCmd` registers.
 */
#include "app/command/PbFileList.h"

namespace lantern {

void addTaskPbFiles(PbFileList& list) {
    list.add("Task", {"ObjectID.pb", "TimeInfoPB.pb", "QuestPB.pb", "GameTask.pb"});
}

}  // namespace lantern
