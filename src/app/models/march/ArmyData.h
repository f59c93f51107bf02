#pragma once

#include <utility>

#include "app/config/world/MarchTerms.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/Pairs.h"
#include "protocol/proto/ArmyPB.pb.h"

namespace lantern {

/// One of the player's armies away from the city: who leads it, and what it is made of and carries.
/// Where it is and when it arrives is told by the map.
class ArmyData {
public:
    using Groups = google::protobuf::RepeatedPtrField<tutorial::TroopDataPB>;

    explicit ArmyData(tutorial::ArmyInfoPB record) : data_(std::move(record)) {}

    /// Its `ObjectID` is 0 for an army without a hero.
    IdPair GetHeroID() const { return idPair(data_.heroid()); }
    int GetHeroLv() const { return data_.herolv(); }
    const Pairs& GetResource() const { return data_.resourcedata(); }

    const Groups& GetTroop() const { return data_.troopdata(); }
    /// Kind → count, over all groups.
    Amounts GetTroopList() const;
    Amount GetArmyTroopCount() const { return soldiersIn(GetTroopList()); }

private:
    tutorial::ArmyInfoPB data_;
};

}  // namespace lantern
