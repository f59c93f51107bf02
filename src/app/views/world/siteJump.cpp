/*
 * Only announces the wanted position as a view event; the move is left to the listeners.
 */
#include "app/views/world/siteJump.h"

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/views/main/MainEvents.h"

namespace lantern {

void jumpToSite(WorldPoint pos) {
    gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{pos});
}

}  // namespace lantern
