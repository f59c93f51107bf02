/*
 * Keeps one listener list for each event type and passes events on as untyped pointers. The
 * listener casts the pointer back, so the type given to `deliver` must be the event's own, as the
 * dispatch templates ensure.
 */
#include "base/EventSource.h"

namespace lantern {

struct EventSource::Slot : Registration {
    Untyped listener;
};

Subscription EventSource::add(std::type_index type, Untyped listener) {
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    return listeners_[type].add(std::move(slot));
}

void EventSource::deliver(std::type_index type, const void* event, bool newestOnly) const {
    const auto found = listeners_.find(type);
    if (found == listeners_.end()) return;

    // A visitor that returns false ends the walk, so with `newestOnly` it stops after the first
    // active listener, whatever that one answered.
    const auto call = [=](Registration& slot) {
        return static_cast<Slot&>(slot).listener(event) && !newestOnly;
    };
    if (newestOnly)
        found->second.forEachNewestFirst(call);
    else
        found->second.forEach(call);
}

std::size_t EventSource::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, list] : listeners_)
        count += list.size();
    return count;
}

}  // namespace lantern
