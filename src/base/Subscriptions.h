#pragma once

#include <cstddef>
#include <vector>

#include "base/EventSource.h"
#include "base/Signal.h"
#include "base/Subscription.h"

namespace lantern {

/// Subscriptions that all end together, at the latest with this object.
class Subscriptions {
public:
    Ticket keep(Subscription subscription);

    /// `listen(sharedMgr<CityMgr>(), [this](const CityEvent& event) {...})`: the parameter picks the event.
    template <class Listener>
    Ticket listen(EventSource& source, Listener listener) {
        return keep(source.addEventListener(std::move(listener)));
    }

    template <class... Args>
    Ticket listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
        return keep(signal.connect(std::move(listener)));
    }

    void endSubscriptions();
    std::size_t subscriptionCount() const;

private:
    std::vector<Subscription> kept_;
};

}  // namespace lantern
