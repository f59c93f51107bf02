#pragma once

#include "app/models/guide/GuideMgr.h"
#include "protocol/Command.h"
#include "protocol/globalcmd/Guide.h"

namespace lantern {

/// The server's word that a guide is finished, or open again.
inline CommandMessage guideNotice(guideID guide, bool isFinished = true) {
    tutorial::StepStatePB body;
    auto& state = *body.add_stepstate();
    state.set_step(static_cast<int>(guide));
    state.set_state(isFinished);
    return makeMessage(STC_GUILD_UPDATE_STEP_BACK, body);
}

}  // namespace lantern
