/*
 * Orders a receipt with a form POST to the payment host and hands on the body only if the status
 * is 200 and the text has the shape of a receipt.
 */
#include "platform/StandInStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Deployment.h"
#include "platform/Http.h"

namespace lantern {

Subscription StandInStore::buy(const std::string& account, int offerID, Answered answered) const {
    HttpRequest request{
        .url = fmt::format("http://{}/webapi/store.php", deployment_.get("payment_host")),
        .post = true,
        .fields = {{"account", account}, {"offer", std::to_string(offerID)}},
    };
    // The callback is moved in and this is not captured, so the store object may go before the
    // answer comes.
    return http_.start(std::move(request), [answered = std::move(answered)](const HttpAnswer& answer) {
        answered(answer.ok() ? readReceipt(answer.body) : std::nullopt);
    });
}

std::optional<std::string> StandInStore::readReceipt(std::string_view body) {
    constexpr std::size_t LongestReceipt = 160;
    const auto isReceiptLetter = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || letter == '-';
    };
    // One stray character, even a closing line break, voids the whole body.
    if (body.empty() || body.size() > LongestReceipt || !std::ranges::all_of(body, isReceiptLetter))
        return std::nullopt;
    return std::string(body);
}

}  // namespace lantern
