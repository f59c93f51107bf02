/*
 * Splits a building level's conditions into what is paid and what must be held or reached, and
 * tests the latter against the city and the holdings.
 */
#include "app/config/buildingdata/BuildTerms.h"

#include <array>
#include <utility>

#include "app/config/buildingdata/CityFigures.h"

namespace lantern {

BuildTerms separateBuildCond(const Amounts& buildCond) {
    constexpr std::array special{specialID::PropsID, specialID::BuildingID, specialID::TechnologyID};
    auto [cost, prerequisites] = GeneralLogic::SeparateCond(buildCond, special);
    return {std::move(cost), std::move(prerequisites)};
}

CondCheck checkPrerequisites(const Amounts& prerequisites, const CityFigures& city,
                             const GeneralLogic::Holdings& owned) {
    CondCheck check;
    for (const auto& [id, needed] : prerequisites) {
        // Skipped before anything is recorded, so a technology is missing from `record` too.
        if (specialID::TechnologyID.contains(id)) continue;
        // A building counts by its highest level: two of level 3 do not meet a need of 5.
        const Amount held = specialID::BuildingID.contains(id) ? city.level(id) : floorToAmount(owned(id));
        check.record[id] = {held, needed};
        // The loop runs on after a failure, so that `record` covers the remaining conditions as
        // well.
        check.met = check.met && held >= needed;
    }
    return check;
}

}  // namespace lantern
