#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

#include "base/ListenerList.h"

namespace lantern {

namespace detail {
template <class Result, class Class, class Event>
Event eventOf(Result (Class::*)(const Event&) const);
template <class Result, class Class, class Event>
Event eventOf(Result (Class::*)(const Event&));
}  // namespace detail

/// The event struct that a listener `[](const SomeEvent&) {...}` takes.
template <class Listener>
using EventOf = decltype(detail::eventOf(&Listener::operator()));

/// Announces events, which are plain structs told apart by their type.
/// A listener that returns false keeps the event from the listeners after it.
class EventSource {
public:
    template <class Listener>
    Subscription addEventListener(Listener listener) {
        using Event = EventOf<Listener>;
        return add(typeid(Event), [listener = std::move(listener)](const void* untyped) mutable {
            const Event& event = *static_cast<const Event*>(untyped);
            if constexpr (std::is_void_v<decltype(listener(event))>) {
                listener(event);
                return true;
            } else {
                return listener(event);
            }
        });
    }

    template <class Event>
    void dispatch(const Event& event) const {
        deliver(typeid(Event), &event, false);
    }

    /// Reaches only the listener that was added last, such as the topmost window.
    template <class Event>
    void dispatchToNewest(const Event& event) const {
        deliver(typeid(Event), &event, true);
    }

    std::size_t listenerCount() const;

private:
    using Untyped = std::function<bool(const void*)>;
    struct Slot;

    Subscription add(std::type_index type, Untyped listener);
    void deliver(std::type_index type, const void* event, bool newestOnly) const;

    std::map<std::type_index, ListenerList> listeners_;
};

}  // namespace lantern
