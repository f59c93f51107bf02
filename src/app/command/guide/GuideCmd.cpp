/*
 * Asks for the guide list with a bare command code, and reports guides as steps in one message.
 */
#include "app/command/guide/GuideCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Guide.h"

namespace lantern::GuideCmd {

void registerallpbfiles() {
    registerpbformodule("Guide");
}

void sendRequestGuideList() {
    send(CTS_GUILD_UPDATE_STEP);
}

// Each guide becomes an entry of its own, in the vector's order. An empty vector still sends a
// request, with no entries.
void sendFinishStep(const std::vector<guideID>& guides) {
    tutorial::StepStatePB request;
    for (const guideID guide : guides) {
        tutorial::GuideStatePB& entry = *request.add_stepstate();
        entry.set_step(static_cast<int>(guide));
        // Only the server says that a guide is finished.
        entry.set_state(false);
    }
    send(CTS_GUILD_FINISH_STEP, request);
}

}  // namespace lantern::GuideCmd
