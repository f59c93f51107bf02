#pragma once

#include <functional>

#include "base/ListenerList.h"

namespace lantern {

/// One thing that happens, such as a button's click, and those who want to hear of it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        return listeners_.add(std::move(slot));
    }

    void emit(Args... args) const {
        listeners_.forEach([&](Registration& slot) {
            static_cast<Slot&>(slot).listener(args...);
            return true;
        });
    }

    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct Slot : Registration {
        Listener listener;
    };

    ListenerList listeners_;
};

}  // namespace lantern
