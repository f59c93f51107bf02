#include "sandbox/recharge/Receipts.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Split.h"
#include "protocol/Cipher.h"
#include "protocol/Signing.h"
#include "sandbox/recharge/Offers.h"
#include "sandbox/recharge/RechargeState.pb.h"

namespace lantern::sandbox::receipts {
namespace {

/// Unsettled receipts kept for a player beyond these push out the oldest, which still pay when they come.
constexpr int ReceiptsKept = 8;

struct Parts {
    std::string order;
    int offerID = 0;
    std::string signature;
};

std::string signedText(std::string_view order, int offerID, int playerID) {
    return fmt::format("receipt {} {} {}", order, offerID, playerID);
}

/// "order-offer-signature", each part in the one form that the store writes it, so that no other spelling
/// of a receipt passes for it.
std::optional<Parts> partsOf(std::string_view receipt) {
    const std::vector<std::string> parts = split(receipt, "-");
    if (parts.size() != 3) return std::nullopt;
    const std::optional<Amount> order = parseDigits(parts[0]);
    const std::optional<Amount> offerID = parseDigits(parts[1]);
    if (!order || !offerID || !std::in_range<int>(*offerID)) return std::nullopt;
    return Parts{parts[0], static_cast<int>(*offerID), parts[2]};
}

std::string receiptText(std::string_view order, int offerID, std::string_view signature) {
    return fmt::format("{}-{}-{}", order, offerID, signature);
}

/// The receipt as the store wrote it, if it is the store's, for this player and offer.
std::optional<std::string> storesReceipt(Player& player, int offerID, std::string_view receipt) {
    const std::string& secret = player.world().readShared<Store>().secret();
    const std::optional<Parts> parts = partsOf(receipt);
    if (secret.empty() || !parts || parts->offerID != offerID) return std::nullopt;
    const std::string signature = hmacSha256(secret, signedText(parts->order, offerID, player.id()));
    if (!sameSecret(parts->signature, signature)) return std::nullopt;
    return receiptText(parts->order, offerID, signature);
}

/// Settled receipts are kept by digest, so that a store whose secret was lost and whose orders count afresh
/// still issues receipts that pay.
bool isSettled(Player& player, std::string_view receipt) {
    return player.world().readShared<Receipts>().settled().contains(md5(receipt));
}

void forget(Player& player, std::string_view receipt) {
    auto& kept = *player.state<UnsettledReceipts>().mutable_receipts();
    const auto found = std::ranges::find(kept, receipt, &UnsettledReceipts::Receipt::text);
    if (found != kept.end()) kept.erase(found);
}

}  // namespace

std::string issue(Player& player, int offerID) {
    Store& store = player.world().shared<Store>();
    if (!store.has_secret()) store.set_secret(newSecret());
    store.set_orders(store.orders() + 1);
    const std::string order = std::to_string(store.orders());
    const std::string receipt =
        receiptText(order, offerID, hmacSha256(store.secret(), signedText(order, offerID, player.id())));

    auto& kept = *player.state<UnsettledReceipts>().mutable_receipts();
    UnsettledReceipts::Receipt& added = *kept.Add();
    added.set_offer(offerID);
    added.set_text(receipt);
    if (kept.size() > ReceiptsKept) kept.erase(kept.begin());
    return receipt;
}

Outcome settle(Player& player, int offerID, std::string_view receipt) {
    const std::optional<std::string> stores = storesReceipt(player, offerID, receipt);
    if (!stores) return Outcome::NotTheStores;
    if (isSettled(player, *stores)) return Outcome::AlreadySettled;
    if (!offers::credit(player, offerID)) return Outcome::NotOnSale;
    (*player.world().shared<Receipts>().mutable_settled())[md5(*stores)] = player.id();
    forget(player, *stores);
    return Outcome::Credited;
}

std::optional<std::string> unsettled(Player& player, int offerID) {
    for (const UnsettledReceipts::Receipt& kept : player.read<UnsettledReceipts>().receipts()) {
        if (kept.offer() != offerID) continue;
        std::optional<std::string> stores = storesReceipt(player, offerID, kept.text());
        if (stores && !isSettled(player, *stores)) return stores;
    }
    return std::nullopt;
}

}  // namespace lantern::sandbox::receipts
