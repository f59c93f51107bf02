#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "base/EventSource.h"

namespace lantern {

/// The object's category, or the object itself if it has none.
int eventCategoryOf(int objectID);

/// Lets a manager's listeners follow one object or one category without hearing the rest.
/// `Event` has the members `ObjectID` and `PrivateID`. A listener that returns false stops its own list only.
template <class Event>
class IDEvent {
public:
    template <class Listener>
    Subscription addObjectIDEventListener(int objectID, int privateID, Listener listener) {
        if (objectID == 0) throw std::logic_error("IDEvent:addOIDEventListener() - invalid objectid");
        static_assert(std::is_same_v<EventOf<Listener>, Event>);
        return objects_[{objectID, privateID}].addEventListener(std::move(listener));
    }

    template <class Listener>
    Subscription addCateIDEventListener(int cateID, Listener listener) {
        static_assert(std::is_same_v<EventOf<Listener>, Event>);
        return categories_[cateID].addEventListener(std::move(listener));
    }

    /// The object's listeners first, then its category's.
    void dispatchObjectIDEvent(const Event& event) const {
        if (const auto found = objects_.find({event.ObjectID, event.PrivateID}); found != objects_.end())
            found->second.dispatch(event);
        if (const auto found = categories_.find(eventCategoryOf(event.ObjectID)); found != categories_.end())
            found->second.dispatch(event);
    }

private:
    std::map<std::pair<int, int>, EventSource> objects_;
    std::map<int, EventSource> categories_;
};

}  // namespace lantern
