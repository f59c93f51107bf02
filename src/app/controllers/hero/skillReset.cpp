/*
 * Resets a hero's skill points with an owned item, or opens the item's window when there is none.
 */
#include "app/controllers/hero/skillReset.h"

#include "app/constant/SpecialItem.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/view/holdings.h"

namespace lantern {

void resetSkillPoints(IdPair hero, const Node& button) {
    // Holds the hero by value, because the window may call it after this function has returned.
    const auto reset = [hero] { sharedMgr<HeroMgr>().ResetSkillPoint(hero); };
    if (ownedCount(SpecialItem::REGRET_PORTIAL) > 0) {
        // The waiting mark is put on the button before the request goes out.
        WaitingView::startWaiting(button);
        return reset();
    }
    openScreen(PropWindowRoute{.objID = SpecialItem::REGRET_PORTIAL, .useCallback = reset, .funUse = [hero] {
                                   sharedMgr<HeroMgr>().BuyUseResetSkillPoint(
                                       hero, SpecialItem::SHOP_REGRET_PORTIAL);
                               }});
}

}  // namespace lantern
