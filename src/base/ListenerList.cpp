/*
 * Keeps listeners by weak pointer and hands the shared one to the Subscription, so the list itself
 * keeps none alive. Walks run over a copy of the entries, which lets a listener change or destroy
 * the list meanwhile.
 */
#include "base/ListenerList.h"

#include <algorithm>

namespace lantern {
namespace {

using Listeners = std::vector<std::weak_ptr<Registration>>;

bool isActive(const std::weak_ptr<Registration>& entry) {
    const auto listener = entry.lock();
    return listener && listener->active;
}

void walk(const Listeners& snapshot, const ListenerList::Visitor& visit) {
    for (const auto& entry : snapshot) {
        // The lock keeps a listener alive during its own call, and `active` is read at its turn,
        // so one removed earlier in the walk is skipped.
        const auto listener = entry.lock();
        if (listener && listener->active && !visit(*listener)) return;
    }
}

}  // namespace

Subscription ListenerList::add(std::shared_ptr<Registration> listener) {
    // Dead entries are swept only here, which is why `size` counts the active ones.
    std::erase_if(listeners_, [](const auto& entry) { return !isActive(entry); });
    listeners_.push_back(listener);
    return Subscription(std::move(listener));
}

void ListenerList::forEach(const Visitor& visit) const {
    walk(Listeners(listeners_), visit);
}

void ListenerList::forEachNewestFirst(const Visitor& visit) const {
    walk(Listeners(listeners_.rbegin(), listeners_.rend()), visit);
}

std::size_t ListenerList::size() const {
    return std::ranges::count_if(listeners_, isActive);
}

}  // namespace lantern
