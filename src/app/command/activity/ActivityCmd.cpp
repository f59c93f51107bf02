/*
 * Sends the event requests through the shared message layer. The two list requests have no body of
 * their own, while both rating requests carry the same operation ID.
 */
#include "app/command/activity/ActivityCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"

namespace lantern::ActivityCmd {
namespace {

// Shared by the data and reward requests, so both always name the same event.
tutorial::EventExistPB commentStarRequest() {
    tutorial::EventExistPB request;
    request.set_opid(CommentStarOpID);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Activity");
}

void sendRequestSoloEvent() {
    send(CTS_TASK_GET_SOLO_LIST);
}

void sendRequestAllianceSoleEvent() {
    send(CTS_REQUEST_ALLIANCE_EVENT_LIST);
}

void sendRequestCommentStarData() {
    send(CTS_REQUEST_COMMENT_STAR_DATA, commentStarRequest());
}

void sendRequestCommentStarReward() {
    send(CTS_REQUEST_COMMENT_STAR_REWARD, commentStarRequest());
}

}  // namespace lantern::ActivityCmd
