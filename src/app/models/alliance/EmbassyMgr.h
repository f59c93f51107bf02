#pragma once

#include <map>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/alliance/AllianceEvents.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace tutorial {
class EmbassyDataPB;
}

namespace lantern {

/// The troops that allies have sent to one city.
struct EmbassyRecord {
    struct Reinforcement {
        int playerID = 0;
        bool isArrived = false;
        /// Kind and count.
        std::vector<tutorial::SingleDataPB> troopList;
        Amount count = 0;
    };

    std::vector<Reinforcement> embassyDetailList;
    /// Arrived and marching alike.
    Amount count = 0;
};

/// Keeps the last embassy record of each city. Nothing is pushed: a record is as fresh as the last request.
class EmbassyMgr : public Manager {
public:
    EmbassyMgr();
    void Refresh() override { embassys_.clear(); }

    void RequestEmbassyList();
    /// Null until the city's record has arrived.
    const EmbassyRecord* GetEmbassyData(IdPair cityID) const;
    const EmbassyRecord* GetCurrentEmbassyData() const;
    /// The food that the reinforcements which have arrived in the current city eat in an hour, unreduced.
    Amount GetReinforceTroopUpKeep() const;

private:
    void UpdataEmbassyData(IdPair cityID, const tutorial::EmbassyDataPB& embassyData);

    std::map<IdPair, EmbassyRecord> embassys_;
};

}  // namespace lantern
