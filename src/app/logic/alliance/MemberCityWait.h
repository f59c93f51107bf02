#pragma once

#include <functional>
#include <set>

#include "base/Subscription.h"

namespace lantern {

/// Waits for the city record of every member on the alliance's members' city list. The records may come in
/// several pushes; those pushed before the list do not count. A record that never comes holds up the others
/// only for a while: then `late` runs, and the rows are built with what has come.
class MemberCityWait {
public:
    static constexpr double Patience = 2;

    /// Starts over with the members of the list now held; true when it names no one.
    bool start(std::function<void()> late);
    /// Crosses off the members of the last push; true once none is left.
    bool cross();

private:
    std::set<int> awaited_;
    Subscription patience_;
};

}  // namespace lantern
