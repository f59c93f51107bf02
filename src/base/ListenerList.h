#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "base/Subscription.h"

namespace lantern {

/// The bookkeeping under Signal and EventSource, kept out of templates so that features compile quickly.
/// Listeners run in the order they were added. One removed during a walk is not called; one added during a
/// walk waits for the next. A listener may even destroy the list.
class ListenerList {
public:
    /// Returns false to end the walk.
    using Visitor = std::function<bool(Registration&)>;

    Subscription add(std::shared_ptr<Registration> listener);
    void forEach(const Visitor& visit) const;
    void forEachNewestFirst(const Visitor& visit) const;
    std::size_t size() const;

private:
    std::vector<std::weak_ptr<Registration>> listeners_;
};

}  // namespace lantern
