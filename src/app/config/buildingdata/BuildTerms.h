#pragma once

#include <map>

#include "app/config/general/GeneralLogic.h"
#include "base/Numbers.h"

// The terms on which a building level is had, as client and sandbox both read them.

namespace lantern {

class CityFigures;

/// The ids in a building's conditions that must be held or reached, and are not paid.
namespace specialID {
inline constexpr IdRange PropsID{100000, 109999};
inline constexpr IdRange BuildingID{20000, 21999};
inline constexpr IdRange TechnologyID{50000, 52999};
}  // namespace specialID

struct BuildTerms {
    Amounts cost;
    Amounts prerequisites;
};

BuildTerms separateBuildCond(const Amounts& buildCond);

/// Building levels and items, against what the city and the bag have. A technology passes untested.
CondCheck checkPrerequisites(const Amounts& prerequisites, const CityFigures& city,
                             const GeneralLogic::Holdings& owned);

constexpr int buildQueueCount(bool hasExtraQueue) {
    return hasExtraQueue ? 2 : 1;
}

}  // namespace lantern
