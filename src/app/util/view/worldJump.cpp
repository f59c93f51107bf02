/*
 * Opens a window that shows the target's kingdom and coordinates, and leaves for the map only when
 * the window's button callback runs. Until then nothing changes.
 */
#include "app/util/view/worldJump.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/main/MainEvents.h"

namespace lantern {

void askToJumpTo(WorldPoint point) {
    openWindow<SimpleWindow>({.title = i18n("market_jumpto_title"),
                              .content = i18n("market_jumpto_content"),
                              .coordinate = i18n("market_jumpto_coordinate",
                                                 {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}),
                              .lBtnCallback = [point] {
                                  // The point was copied into the callback, which runs after
                                  // askToJumpTo has returned. The event goes out before the
                                  // screens are popped.
                                  gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{point});
                                  popToMain();
                              }});
}

}  // namespace lantern
