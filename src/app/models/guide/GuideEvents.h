#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// On GuideMgr: the server's record has turned a guide finished. A screen whose drawing ends a waiting step
/// dispatches it there too.
struct GuideFinishEvent {
    guideID guide;
};

namespace ViewEventEnum {

/// No guide runs any more.
struct event_finish_guide_reset_task {};

}  // namespace ViewEventEnum

}  // namespace lantern
