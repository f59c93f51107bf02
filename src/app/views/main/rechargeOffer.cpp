/*
 * Opens an offer's window and lowers the shared reminder flag only if the screen really opened.
 */
#include "app/views/main/rechargeOffer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/todo/ToDoMgr.h"

namespace lantern {

void openRechargeOffer(int offerID, bool openedByMainScreen) {
    if (openScreen(RechargeCellRoute{offerID, openedByMainScreen})) sharedMgr<ToDoMgr>().tipTag = false;
}

}  // namespace lantern
