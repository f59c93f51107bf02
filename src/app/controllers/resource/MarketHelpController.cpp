/*
 * Opens the screen for sending resources to a city, provided that the target passes the check of
 * the march time. A target that fails it brings up a tip instead. The loaded screen holds one row,
 * made from the target's player id and map point.
 */
#include "app/controllers/resource/MarketHelpController.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/march/BattleLogic.h"
#include "app/util/rules/i18n.h"
#include "app/views/resource/MarketHelpLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

// The constructor checks no distance, so the limit holds for callers that come through here.
void MarketHelpController::Show(Param param) {
    if (!BattleLogic::CheckMoveTime(worldPoint(param.targetCity.point()),
                                    BattleQueue_Cate::BattleQueue_Business)) {
        ErrHandle::PopupTip({.title = i18n("tip_default_title"), .content = i18n("tip_over_limit_distance")});
        return;
    }
    pushScreen<MarketHelpController>(std::move(param));
}

void MarketHelpController::viewDidLoad() {
    setName("MarketHelpController");
    setTitle(i18n("alliance_resource_help"));
    list("list_help")
        .addRow<MarketHelpLayer>(param_.targetCity.playerid(), worldPoint(param_.targetCity.point()));
}

}  // namespace lantern
