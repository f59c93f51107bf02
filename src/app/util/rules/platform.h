#pragma once

#include <optional>
#include <string>

/// The services that differ between Android, iOS and the desktop. Each function picks its road at the call.
namespace lantern::platform {

/// What a purchase needs to know of a recharge offer.
struct Offer {
    int id = 0;
    /// Absent when the store has no product for it.
    std::optional<std::string> productID;
    /// As shown, with its currency sign.
    std::string priceStr;
    std::string order_amount;
};

struct HelpDeskPlayer {
    int id = 0;
    std::string name;
    int level = 0;
    bool vipActive = false;
    int serverID = 0;
    bool firstPay = false;
    std::string email;
};

enum class OfferFamily { WebPayment, StoreBilling, Baidu, Other };
OfferFamily familyOf(int offerID);

/// The device kind that goes with the push token.
int getToken();
/// The device kind of the sharing requests.
std::optional<int> getDevice();
std::string getFbShareLink();

void DataAnalysisEvent(const std::string& eventID, const std::string& value);
/// Starts a purchase on a phone. Its outcome arrives through `sdkmodule` or as the server's push.
/// False on a desktop, which has no store: there the caller asks the game server directly.
bool recharge(const Offer& offer);
void openHelpShift(const HelpDeskPlayer& player);

}  // namespace lantern::platform
