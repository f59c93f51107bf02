#pragma once

#include <deque>
#include <vector>

#include "base/Numbers.h"
#include "engine/Node.h"

namespace lantern {

/// Pops up what the player has gained, one row of icons after another. It lies on the running scene for as
/// long as it has something to show.
class ShowResource : public Node {
public:
    struct Gain {
        int objectid = 0;
        Amount count = 0;
    };

    static void show(std::vector<Gain> gains);

private:
    void showNext();

    std::deque<std::vector<Gain>> waiting_;
};

}  // namespace lantern
