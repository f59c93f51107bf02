#pragma once

#include "app/models/Manager.h"
#include "app/models/roulette/RouletteEvents.h"
#include "protocol/globalcmd/Roulette.h"

namespace lantern {

/// Mirrors the goblins' roulette. The server draws each result and keeps it until it is claimed.
class RouletteMgr : public Manager {
public:
    RouletteMgr();
    void Refresh() override { rouletteData_.Clear(); }

    void RequestRouletteList();
    void RequestStartRoulette(RouletteType type);
    void RequestGetReward();

    /// The last accepted reply, with the `err` of the very last one. Empty before the first.
    const tutorial::RoulettePB& getRouletteData() const { return rouletteData_; }
    /// The price of one spin.
    const tutorial::SingleDataPB& getNeedResource(RouletteType type) const;
    /// Whether the wheel deserves a visit: a prize waits, or the player can pay for a base spin.
    bool checkGoblinSign() const;

private:
    void RouletteListBack(const tutorial::RoulettePB& reply);

    tutorial::RoulettePB rouletteData_;
};

}  // namespace lantern
