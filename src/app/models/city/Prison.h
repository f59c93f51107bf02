#pragma once

#include <vector>

#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"

namespace lantern {

/// Another player's hero, held in the city. Its time records are live.
struct Prisoner {
    int index = 0;
    int playerID = 0;
    IdPair heroID;
    int heroLv = 0;
    TimeInfo executedTime;
    TimeInfo releaseTime;
};

/// A city's prisoners in the server's order, and what is left of the bonus of the last execution.
struct Prison {
    TimeInfo timeInfo = makeTimeInfo({});
    std::vector<Prisoner> prisonData;
};

}  // namespace lantern
