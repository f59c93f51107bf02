/*
 * Queues getLimtChallengeList in start-up group 12, 1.2 s after sending begins.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/task/TaskMgr.h"

namespace lantern {

void addTaskStartUp(StartUpRequests& requests) {
    requests.add(12, [] { sharedMgr<TaskMgr>().getLimtChallengeList(); });
}

}  // namespace lantern
