#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Subscription.h"

namespace lantern {

class Deployment;
class Http;

/// The sandbox's stand-in store, which stands for a phone's store and a desktop's payment alike. No money
/// moves: it takes every order and answers with the receipt that the paying services take, which it has
/// signed for the account and the offer.
class StandInStore {
public:
    using Answered = std::function<void(std::optional<std::string> receipt)>;

    StandInStore(Http& http, const Deployment& deployment) : http_(http), deployment_(deployment) {}

    /// No receipt if the store could not be reached or refused the order. It ends with the subscription.
    Subscription buy(const std::string& account, int offerID, Answered answered) const;

    /// A receipt is a short run of digits, lower-case letters and hyphens; anything else is none.
    static std::optional<std::string> readReceipt(std::string_view body);

private:
    Http& http_;
    const Deployment& deployment_;
};

}  // namespace lantern
