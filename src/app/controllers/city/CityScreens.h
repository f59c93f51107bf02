#pragma once

#include "protocol/IdPair.h"

namespace lantern {

/// The own screen of a building type. The route is the building's id pair, so the feature that the building
/// serves gives its screen a constructor from `IdPair` and names it in its own routes:
///
///     registry.add<BuildingRoute<Build_Cate::Build_Barrack>, BarrackViewController>();
///
/// Callers go by the functions of "buildingJumps.h", which take the type as a number.
template <int BuildID>
struct BuildingRoute : IdPair {};

/// What all building screens have in common, and so the screen of a type that has none of its own: the level,
/// and the buttons to upgrade, speed up, cancel and demolish.
struct BuildingBaseRoute : IdPair {};

/// What a new building of a type costs, with the buttons that start it on a plot.
struct BuildingBuildRoute {
    int buildID = 0;
    int plotTag = 0;
};

}  // namespace lantern
