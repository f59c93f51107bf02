#include "protocol/globalcmd/Comments.h"
#include "sandbox/Sandbox.h"
#include "sandbox/comment/CommentState.pb.h"

namespace lantern::sandbox {
namespace {

tutorial::AllianceMessageBoardPB blackList(Player& player, const NoBody&) {
    tutorial::AllianceMessageBoardPB reply;
    *reply.mutable_blacklist() = player.state<CommentState>().blocked();
    return reply;
}

}  // namespace

void addCommentFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_COMMENTS_BLACKLIST, STC_REQUEST_COMMENTS_BLACKLIST_BACK, blackList);
}

}  // namespace lantern::sandbox
