#include "app/views/main/rechargeOffer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/todo/ToDoMgr.h"

namespace lantern {

void openRechargeOffer(int offerID) {
    if (openScreen(RechargeCellRoute{offerID})) sharedMgr<ToDoMgr>().tipTag = false;
}

}  // namespace lantern
