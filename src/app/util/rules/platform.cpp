/*
 * Sends purchases, help requests, analytics events and share links down the road that fits the
 * device. Each function asks for the platform when it is called and keeps no state. `recharge` is
 * the centre: it sorts an offer by family and platform, then hands it to one of the payment
 * helpers, which pack the details into the text that the native side receives.
 */
#include "app/util/rules/platform.h"

#include "app/logic/ErrHandle.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/rules/gNetAddress.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"
#include "platform/Device.h"

namespace lantern::platform {
namespace {

constexpr int PaymentGameID = 5;

bool isOn(DevicePlatform platform) {
    return device().native.platform() == platform;
}

int serverID() {
    return sharedMgr<ServerMgr>().GetCurrentServerID();
}

/// "$4.99" and "4.99€" both give "4.99".
std::string amountOf(const std::string& price) {
    // Separators between the first and the last digit are kept. A price without digits gives an
    // empty text.
    constexpr const char* Digits = "0123456789";
    const std::size_t first = price.find_first_of(Digits);
    return first == std::string::npos ? "" : price.substr(first, price.find_last_of(Digits) + 1 - first);
}

void openPaymentPage(const Offer& offer) {
    const Deployment& deployment = runtime().deployment;
    // The digest covers the five values run together in this order. The first four also go into
    // the address below, so both places must use the same ones.
    const std::string sign = md5(fmt::format("{}{}{}{}{}", PaymentGameID, serverID(), global().playerid,
                                             offer.id, deployment.get("payment_signing_string")));
    device().native.openURL(fmt::format(
        "http://{}/mobile_index.html?gameid={}&playid={}&serverid={}&amountid={}&sign={}",
        deployment.get("payment_host"), PaymentGameID, global().playerid, serverID(), offer.id, sign));
}

// Reads `productID` unchecked, as does `payThroughChannel`; `recharge` has ruled out an absent one
// before either runs. The values are told apart by their place between the commas, so their order
// matters.
void payThroughStoreBilling(const Offer& offer) {
    device().native.doPay(
        fmt::format("{},{},{},{}", *offer.productID, amountOf(offer.priceStr), serverID(), global().playerid),
        offer.id);
}

void payThroughChannel(const Offer& offer) {
    const std::string dispatch = fmt::format("http://{}/webapi/GetGameMoneyDispatchfromChannel.php",
                                             runtime().deployment.get("payment_dispatch_host"));
    device().native.pay(fmt::format("{},{},{},{},{}", *offer.productID, global().playerid, dispatch,
                                    serverID(), offer.order_amount),
                        offer.id);
}

}  // namespace

// Both ends of each range belong to it: 123124 is still a web payment and 123125 is already Baidu.
// `recharge` has no branch for Baidu, so it goes the same way as `Other`.
OfferFamily familyOf(int offerID) {
    if (offerID >= 123122 && offerID <= 123124) return OfferFamily::WebPayment;
    if (offerID >= 123125 && offerID <= 123126) return OfferFamily::Baidu;
    if (offerID >= 123127 && offerID <= 123129) return OfferFamily::StoreBilling;
    return OfferFamily::Other;
}

int getToken() {
    return isOn(DevicePlatform::IOS) ? 0 : 1;
}

// Numbered differently from `getToken`: Android is 2 here and the desktop 1, while iOS has no
// number at all.
std::optional<int> getDevice() {
    if (isOn(DevicePlatform::IOS)) return std::nullopt;
    return isOn(DevicePlatform::Android) ? 2 : 1;
}

std::string getFbShareLink() {
    return runtime().deployment.get(isOn(DevicePlatform::IOS) ? "store_page_ios" : "store_page");
}

// An empty event id is dropped, as is every event on a desktop.
void DataAnalysisEvent(const std::string& eventID, const std::string& value) {
    if (!eventID.empty() && !isOn(DevicePlatform::Desktop)) device().native.onEvent(eventID, value);
}

bool recharge(const Offer& offer) {
    if (isOn(DevicePlatform::Desktop)) return false;

    const OfferFamily family = familyOf(offer.id);
    // The order of these checks matters. An offer without a product stops here even if it is a web
    // payment, and a web payment opens its page on iOS too, since it is tested before the
    // platform.
    if (!offer.productID)
        ErrHandle::PopupTip({.title = i18n("tip_error_title"), .content = i18n("tip_error_recharge_fail")});
    else if (family == OfferFamily::WebPayment)
        openPaymentPage(offer);
    else if (isOn(DevicePlatform::IOS))
        device().native.pay(*offer.productID, offer.id);
    else if (family == OfferFamily::StoreBilling)
        payThroughStoreBilling(offer);
    else
        payThroughChannel(offer);
    // Also reached after the error popup, so true means that the request was dealt with here, not
    // that a payment began.
    return true;
}

void openHelpShift(const HelpDeskPlayer& player) {
    if (isOn(DevicePlatform::Desktop)) {
        device().native.openURL(gNetAddress::FEEDBACK_HTTP(player.id));
        return;
    }
    // A list without names: each value is known by its position, and flags travel as "true" or
    // "false".
    device().native.showFAQs({global().openid.value_or(""), std::to_string(player.id), player.name,
                              std::to_string(player.level), player.vipActive ? "true" : "false",
                              std::to_string(player.serverID), player.firstPay ? "true" : "false",
                              player.email});
}

}  // namespace lantern::platform
