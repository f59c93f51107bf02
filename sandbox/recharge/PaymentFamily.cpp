#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "base/Split.h"
#include "sandbox/Sandbox.h"
#include "sandbox/recharge/Receipts.h"

// The web services at the far end of a phone's payment, and the stand-in store whose receipts they take. Each
// receipt pays once, for the player and the offer that the store issued it for; phones send a receipt again
// until they have heard an answer.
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
    const std::optional<Amount> playerID = parseDigits(playerText);
    const std::optional<Amount> offerID = parseDigits(offerText);
    if (!playerID || !offerID || !std::in_range<int>(*offerID)) return std::nullopt;
    if (std::ranges::count(world.playerIDs(), *playerID) == 0) return std::nullopt;
    return Order{Player(world, static_cast<int>(*playerID)), static_cast<int>(*offerID)};
}

WebAnswer settle(std::optional<Order> order, const std::string& receipt) {
    if (!order || receipt.empty()) return {.status = BadRequest};
    switch (receipts::settle(order->player, order->offerID, receipt)) {
        case receipts::Outcome::Credited: return {.body = "Paid. You can return to the game."};
        case receipts::Outcome::AlreadySettled: return {.body = "This payment has already been settled."};
        case receipts::Outcome::NotOnSale: return {.body = "This offer is no longer on sale."};
        case receipts::Outcome::NotTheStores: break;
    }
    logWarning("sandbox: a receipt that the store did not issue for player {} and offer {} pays nothing",
               order->player.id(), order->offerID);
    return {.status = Forbidden, .body = "The store issued no such receipt."};
}

/// The stand-in store: it takes every order of an account, since no money moves, and answers with the
/// receipt.
WebAnswer purchase(World& world, const WebRequest& request) {
    const std::optional<int> playerID = world.findAccount(request.field("account"));
    const std::optional<Amount> offerID = parseDigits(request.field("offer"));
    if (!playerID || !offerID || !std::in_range<int>(*offerID)) return {.status = BadRequest};
    Player player(world, *playerID);
    return {.body = receipts::issue(player, static_cast<int>(*offerID))};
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

/// The form goes back to the page's own address, signature and all, with a receipt of the store's.
WebAnswer paymentForm(Order& order) {
    constexpr std::string_view Page = R"(<!doctype html>
<meta name="viewport" content="width=device-width">
<title>Lantern of Moss</title>
<h1>Offer {0}</h1>
<p>For player {1}. This is the sandbox: no money is taken.</p>
<form method="post"><input type="hidden" name="receipt" value="{2}"><button>Pay</button></form>
)";
    return {.body = fmt::format(Page, order.offerID, order.player.id(),
                                receipts::issue(order.player, order.offerID))};
}

/// A link is the same for every purchase of an offer, so opening it pays nothing. It shows a form with a
/// fresh receipt, and sending that form pays.
WebAnswer paymentPage(World& world, const WebRequest& request) {
    if (!isSigned(world, request)) return {.status = Forbidden};
    std::optional<Order> order = readOrder(world, request.field("playid"), request.field("amountid"));
    if (order && !request.fields.contains("receipt")) return paymentForm(*order);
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
    serve("/webapi/store.php", purchase);
}

}  // namespace lantern::sandbox
