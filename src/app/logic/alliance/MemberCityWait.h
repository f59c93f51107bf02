#pragma once

#include <set>

namespace lantern {

/// Waits for the city record of every member on the alliance's members' city list. The records may come in
/// several pushes; those pushed before the list do not count.
class MemberCityWait {
public:
    /// Starts over with the members of the list now held; true when it names no one.
    bool start();
    /// Crosses off the members of the last push; true once none is left.
    bool cross();

private:
    std::set<int> awaited_;
};

}  // namespace lantern
