#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/Split.h"
#include "sandbox/Sandbox.h"
#include "sandbox/recharge/Offers.h"
#include "sandbox/recharge/RechargeState.pb.h"

// The web services at the far end of a phone's payment. There is no store to ask, so every receipt is taken
// for good, but only once: phones send a receipt again until they have heard an answer.
namespace lantern::sandbox {
namespace {

constexpr int BadRequest = 400;
constexpr int Forbidden = 403;

struct Order {
    Player player;
    int offerID;
};

/// Absent unless the texts name a player of this world and a number that can be an offer.
std::optional<Order> readOrder(World& world, std::string_view playerText, std::string_view offerText) {
    const std::optional<Amount> playerID = parseInteger(playerText);
    const std::optional<Amount> offerID = parseInteger(offerText);
    if (!playerID || !offerID || !std::in_range<int>(*offerID)) return std::nullopt;
    if (std::ranges::count(world.playerIDs(), *playerID) == 0) return std::nullopt;
    return Order{Player(world, static_cast<int>(*playerID)), static_cast<int>(*offerID)};
}

WebAnswer settle(std::optional<Order> order, const std::string& receipt) {
    if (!order || receipt.empty()) return {.status = BadRequest};
    // Kept as its digest, since a store's receipt may be long and need not be text.
    auto& settled = *order->player.world().shared<Receipts>().mutable_settled();
    if (!settled.insert({md5(receipt), order->player.id()}).second)
        return {.body = "This payment has already been settled."};
    const bool isCredited = offers::credit(order->player, order->offerID);
    return {.body = isCredited ? "Paid. You can return to the game." : "This offer is no longer on sale."};
}

/// From iOS, enciphered: "player,receipt,offer,price".
WebAnswer checkReceipt(World& world, const WebRequest& request) {
    const auto form = split(world.cipher().Decrypt(request.field("p")).value_or(""), ",");
    if (form.size() != 4) return {.status = BadRequest};
    return settle(readOrder(world, form[0], form[2]), form[1]);
}

/// From Android's store billing: "product,amount,server,player". The amount may hold a comma itself.
WebAnswer dispatchFromStore(World& world, const WebRequest& request) {
    const auto order = split(request.field("order"), ",");
    if (order.size() < 4) return {.status = BadRequest};
    return settle(readOrder(world, order.back(), request.field("offer")), request.field("receipt"));
}

/// From an Android channel: "product,player,dispatch address,server,amount".
WebAnswer dispatchFromChannel(World& world, const WebRequest& request) {
    const auto order = split(request.field("order"), ",");
    if (order.size() != 5) return {.status = BadRequest};
    return settle(readOrder(world, order[1], request.field("offer")), request.field("receipt"));
}

bool isSigned(World& world, const WebRequest& link) {
    return link.field("serverid") == std::to_string(KingdomID) &&
           link.field("sign") ==
               md5(link.field("gameid") + link.field("serverid") + link.field("playid") +
                   link.field("amountid") + world.deployment().get("payment_signing_string"));
}

/// The form goes back to the page's own address, signature and all.
WebAnswer paymentForm(World& world, const Order& order) {
    constexpr std::string_view Page = R"(<!doctype html>
<meta name="viewport" content="width=device-width">
<title>Lantern of Moss</title>
<h1>Offer {0}</h1>
<p>For player {1}. This is the sandbox: no money is taken.</p>
<form method="post"><input type="hidden" name="receipt" value="page-{0}-{1}-{2}"><button>Pay</button></form>
)";
    return {.body =
                fmt::format(Page, order.offerID, order.player.id(), world.shared<Receipts>().settled_size())};
}

/// A link is the same for every purchase of an offer, so opening it pays nothing. It shows a form with a
/// fresh receipt, and sending that form pays.
WebAnswer paymentPage(World& world, const WebRequest& request) {
    if (!isSigned(world, request)) return {.status = Forbidden};
    const std::optional<Order> order = readOrder(world, request.field("playid"), request.field("amountid"));
    if (order && !request.fields.contains("receipt")) return paymentForm(world, *order);
    return settle(order, request.field("receipt"));
}

}  // namespace

void addPaymentFamily(Sandbox& sandbox) {
    const auto serve = [&sandbox](const char* path, WebAnswer (*service)(World&, const WebRequest&)) {
        sandbox.serve(path, std::bind_front(service, std::ref(sandbox.world())));
    };
    serve("/webapi/verifyIAPReceipt.php", checkReceipt);
    serve("/webapi/GetGameMoneyDispatchfromGooglePlay.php", dispatchFromStore);
    serve("/webapi/GetGameMoneyDispatchfromChannel.php", dispatchFromChannel);
    serve("/mobile_index.html", paymentPage);
}

}  // namespace lantern::sandbox
