#include "base/Subscriptions.h"

#include <algorithm>
#include <utility>

namespace lantern {

Ticket Subscriptions::keep(Subscription subscription) {
    std::erase_if(kept_, [](const Subscription& kept) { return !kept.active(); });
    return Ticket(kept_.emplace_back(std::move(subscription)));
}

void Subscriptions::endSubscriptions() {
    // A listener's captures may own this object, so the list is empty before any of them goes.
    const auto ending = std::exchange(kept_, {});
}

std::size_t Subscriptions::subscriptionCount() const {
    return std::ranges::count_if(kept_, &Subscription::active);
}

}  // namespace lantern
