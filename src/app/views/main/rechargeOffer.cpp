#include "app/views/main/rechargeOffer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"

namespace lantern {

void openRechargeOffer(int offerID) {
    openScreen(RechargeCellRoute{offerID});
}

}  // namespace lantern
