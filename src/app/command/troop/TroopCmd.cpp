/*
 * Sends the requests to train, dismiss and cure troops. `requestFor` fills in the troops and the
 * city, which all three share; training and curing then add the production mode before `send`. The
 * two list requests carry no message.
 */
#include "app/command/troop/TroopCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Troop.h"

namespace lantern::TroopCmd {
namespace {

// Works for any message with the fields `troop` and `city`. `Request` appears only in the result,
// so callers must name it.
template <class Request>
Request requestFor(const Amounts& troops, IdPair city) {
    Request request;
    *request.mutable_troop() = toPairs(troops);
    *request.mutable_city() = toMessage(city);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Troop");
    // The push of the counts is a city record.
    registerpbformodule("citybuilding");
}

void sendTroopProductData() {
    send(CTS_TROOP_PRODUCT_DATA);
}

void sendProductTroop(const Amounts& troops, IdPair city, ProductionMode mode) {
    auto request = requestFor<tutorial::TroopProductPB>(troops, city);
    request.set_productionmode(static_cast<int>(mode));
    send(CTS_REQUEST_TROOP_PRODUCT, request);
}

// Reuses the training message but leaves its production mode unset; the command marks it as a
// dismissal.
void sendDismissTroop(const Amounts& troops, IdPair city) {
    send(CTS_DISMISS_TROOP, requestFor<tutorial::TroopProductPB>(troops, city));
}

void sendCureTroopList() {
    send(CTS_REQUEST_CURE_TROOP_LIST);
}

void sendCureTroop(const Amounts& troops, IdPair city, ProductionMode mode) {
    auto request = requestFor<tutorial::CureTroopPB>(troops, city);
    request.set_productionmode(static_cast<int>(mode));
    send(CTS_CURE_TROOP, request);
}

}  // namespace lantern::TroopCmd
