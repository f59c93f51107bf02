#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Sandbox.h"
#include "sandbox/recharge/Offers.h"
#include "sandbox/recharge/Receipts.h"

namespace lantern::sandbox {

void addRechargeFamily(Sandbox& sandbox) {
    sandbox.on(CTS_RECHARGE_LIST, STC_RECHARGE_LIST_BACK,
               [](Player& player, const NoBody&) { return offers::list(player); });
    // A desktop pays with a receipt that the store has issued to the player and nothing has settled.
    sandbox.on(CTS_MOREMONEY_RECHARGE, STC_MOREMONEY_RECHARGE_BACK,
               [](Player& player, const RechargeRequest& request) {
                   const std::optional<std::string> receipt = receipts::unsettled(player, request.id);
                   require(receipt.has_value(), Err_COND_NOT_ENOUGH);
                   receipts::settle(player, request.id, *receipt);
               });
}

}  // namespace lantern::sandbox
