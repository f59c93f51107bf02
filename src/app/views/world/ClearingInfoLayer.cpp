/*
 * Offers the two uses of an idle tile, marching to it or moving the city there, and a button to
 * save it as a favourite. The position shown, saved and teleported to takes its kingdom from the
 * player's own record and only x and y from the given point.
 */
#include "app/views/world/ClearingInfoLayer.h"

#include "app/constant/ErrDefine.h"
#include "app/controllers/world/MarchController.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/CollectSureWindow.h"
#include "app/views/world/TransmitWindow.h"

namespace lantern {

ClearingInfoLayer::ClearingInfoLayer(WorldPoint point)
    : WindowBase({.title = i18n("worldmap_idle_block"),
                  .wType = WindowType::MostSmall,
                  .layout = "sjdt_tan_chu_kuang2.json"}),
      point_(point) {
    setName("ClearingInfoLayer");
    const int kingdom = sharedMgr<PlayerMgr>().GetKingdom();
    label("lab_kingdom").setText(i18n("worldmap_kingdom", {{"kingdom", kingdom}}));
    label("lab_position")
        .setText(i18n("worldmap_position", {{"K", kingdom}, {"X", point.x}, {"Y", point.y}}));
    addFavouriteButton(*this, WorldPoint{kingdom, point.x, point.y}, i18n("worldmap_idle_block"));
    onClick(button("btn_occupied"), [this] {
        MarchController::March({.point = point_});
        closeWindow();
    });
    onClick(button("btn_deliver"), [this] {
        teleport();
        closeWindow();
    });
}

// Looks the tile up again at the click, because it may have been taken while the window was open.
// A tile without data is refused like an occupied one. The caller closes this window in either
// case.
void ClearingInfoLayer::teleport() {
    const auto block = sharedMgr<WorldMapMgr>().findPointData(point_);
    if (!block || !block->isEmpty()) return ErrHandle::Handle(Err_Block_Engaged);
    openWindow<TransmitWindow>(WorldPoint{sharedMgr<PlayerMgr>().GetKingdom(), point_.x, point_.y});
}

}  // namespace lantern
