#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Sandbox.h"
#include "sandbox/recharge/Offers.h"

namespace lantern::sandbox {

void addRechargeFamily(Sandbox& sandbox) {
    sandbox.on(CTS_RECHARGE_LIST, STC_RECHARGE_LIST_BACK,
               [](Player& player, const NoBody&) { return offers::list(player); });
    sandbox.on(CTS_MOREMONEY_RECHARGE, STC_MOREMONEY_RECHARGE_BACK,
               [](Player& player, const RechargeRequest& request) { offers::credit(player, request.id); });
}

}  // namespace lantern::sandbox
