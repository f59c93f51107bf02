/*
 * Keeps a plain list of a city's buildings and works out each figure by walking it, looking up
 * every building's share in `BuildLT` by type and level. Nothing is cached, so a figure reflects
 * the buildings added up to the call. Two buildings of one type are two entries and both count
 * towards sums.
 */
#include "app/config/buildingdata/CityFigures.h"

#include <algorithm>

#include "app/config/buildingdata/BuildLT.h"

namespace lantern {

int ResourceToBuild(int resourceID) {
    const auto* producer = std::ranges::find(producers, resourceID, &Producer::resourceID);
    return producer == producers.end() ? Build_Cate::Build_Err : producer->buildID;
}

// Empty both for a type that produces nothing and for a producer without an addition, such as
// `Build_Gold`.
std::optional<int> BuildToAddition(int buildID) {
    const auto* producer = std::ranges::find(producers, buildID, &Producer::buildID);
    return producer == producers.end() ? std::nullopt : producer->additionID;
}

template <class Figure>
Figure CityFigures::sum(int buildID, Figure (BuildLT::*figure)(int, int) const) const {
    Figure total = 0;
    for (const Standing& building : buildings_)
        if (building.buildID == buildID) total += (buildLT_.*figure)(buildID, building.lv);
    return total;
}

int CityFigures::level(int buildID) const {
    int highest = 0;
    for (const Standing& building : buildings_)
        if (building.buildID == buildID) highest = std::max(highest, building.lv);
    return highest;
}

// Looks for an entry and not for a level, because `level` gives 0 both for no building and for one
// at level 0.
bool CityFigures::allowsAnother(int buildID) const {
    return allowsSeveral(buildLT_.GetOnlyOne(buildID)) ||
           std::ranges::find(buildings_, buildID, &Standing::buildID) == buildings_.end();
}

Amount CityFigures::marchSize(int buildID) const {
    return sum(buildID, &BuildLT::GetMarchSize);
}

double CityFigures::benefit(int propertyID) const {
    double total = 0;
    benefits(std::span(&propertyID, 1), std::span(&total, 1));
    return total;
}

// `shares` must be at least as long as `propertyIDs`, as the two are matched by index. Earlier
// contents are overwritten.
void CityFigures::benefits(std::span<const int> propertyIDs, std::span<double> shares) const {
    std::ranges::fill(shares, 0.0);
    for (const Standing& building : buildings_) {
        const BuildRow* row = nullptr;
        for (std::size_t index = 0; index < propertyIDs.size(); ++index) {
            const int propertyID = propertyIDs[index];
            if (!buildLT_.mayBenefit(building.buildID, propertyID)) continue;
            // Fetched at most once per building, and only when some property may gain from its
            // type.
            if (!row) row = buildLT_.GetBaseInfo(building.buildID, building.lv);
            // Without a row or benefits, the remaining properties gain nothing from this building
            // either.
            if (!row || !row->Benefits) break;
            if (const auto found = row->Benefits->find(propertyID); found != row->Benefits->end())
                shares[index] += found->second;
        }
    }
}

Amount CityFigures::power() const {
    Amount total = 0;
    for (const Standing& building : buildings_)
        total += buildLT_.GetPower(building.buildID, building.lv);
    return total;
}

// Rounds down once, after the sum: three buildings of 100.5 with an addition of 0.1 give 331.65,
// so 331, where rounding each first would give 330.
Amount CityFigures::hourlyOutput(int buildID, double addition) const {
    return floorToAmount(sum(buildID, &BuildLT::hourlyOutput) * (1 + addition));
}

// The base counts once, however many buildings there are: two that hold 50,000 each make 300,000.
Amount CityFigures::capacity(int buildID) const {
    return BaseCapacity + sum(buildID, &BuildLT::GetCapacity);
}

}  // namespace lantern
